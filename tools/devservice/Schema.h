// The tables of the stand-in's database. Times are stored as "YYYY-MM-DD HH:MM:SS" local time
// (ServiceClock.h); a picture column holds a path on the picture host without its host
// (PictureRoutes.h); empty means the picture drawn for the row's own seed.
#pragma once

#include "Database.h"

namespace devservice {

// The version of the tables below; a database of another version is made anew.
constexpr int kSchemaVersion = 1;

// Creates every table that is missing.
void CreateSchema(CDatabase& db);
// Drops every table of the schema.
void DropSchema(CDatabase& db);
// The version written by CreateSchema, 0 for an empty database.
int GetSchemaVersion(CDatabase& db);

} // namespace devservice
