// LogOutAndStartOver: the member's logout, once confirmed: the automatic login is forgotten (the
// settings file saved at once), the store is marked logged out, and a start screen without
// automatic login and without a command line becomes the only screen (it opens the login form).
#pragma once

void LogOutAndStartOver();
