// The soft input panel's one byte of input-method data: the mode the phone's Korean input
// method works in (4 Korean, 2 English, 0 default).
#pragma once

// The byte, or -1 when the panel cannot be asked.
int GetSipImData();
// Writes the byte back; false when the panel cannot be asked.
bool SetSipImData(int data);
