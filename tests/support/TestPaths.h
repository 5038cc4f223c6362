// Where the tests find the files of this checkout and of its build. The build writes the paths
// into a source of their own (tests/CMakeLists.txt), so that no test source carries them.
#pragma once

extern const char* const kOrivoSourceDir;
extern const char* const kOrivoXmlCorpus;
extern const char* const kOrivoResgenCatalogue;
extern const char* const kOrivoFontRegular;
extern const char* const kOrivoFontBold;
// The device root of the build and the image resource file the build drew into it.
extern const char* const kOrivoDeviceRoot;
extern const char* const kOrivoResourceFile;
// The second program of the tests of windows shared between processes, and the program itself.
extern const char* const kOrivoWindowPeer;
extern const char* const kOrivoProgram;
// Where tests save what the device shows, to look at.
extern const char* const kOrivoScreenshotDir;

#define ORIVO_SOURCE_DIR kOrivoSourceDir
#define ORIVO_XML_CORPUS kOrivoXmlCorpus
#define ORIVO_RESGEN_CATALOGUE kOrivoResgenCatalogue
#define ORIVO_FONT_REGULAR kOrivoFontRegular
#define ORIVO_FONT_BOLD kOrivoFontBold
#define ORIVO_DEVICE_ROOT kOrivoDeviceRoot
#define ORIVO_RESOURCE_FILE kOrivoResourceFile
#define ORIVO_WINDOW_PEER kOrivoWindowPeer
#define ORIVO_PROGRAM kOrivoProgram
#define ORIVO_SCREENSHOT_DIR kOrivoScreenshotDir
