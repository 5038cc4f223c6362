// The soft input panel's one byte of input-method data: the mode the phone's Korean input
// method works in (4 Korean, 2 English, 0 default).
#pragma once

// The byte, or -1 when the panel cannot be asked.
int GetSipImData();
// Writes the byte when the panel can be asked (its shown state unchanged); false otherwise.
bool SetSipImData(int data);
