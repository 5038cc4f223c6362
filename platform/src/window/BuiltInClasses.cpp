/*
 * Pairs the device's own class names with their window procedures in a list built afresh on each
 * call; the class table copies the entries when it is constructed.
 */
#include "window/BuiltInClasses.h"

#include "window/EditControl.h"

#include "platform/Window.h"

#include "device/ContactsProgram.h"

namespace platform {

const WCHAR kMenuBarClassName[] = u"menu_worker";

std::vector<CWindowClass> GetBuiltInClasses()
{
    CWindowClass edit;
    edit.name = u"EDIT";
    edit.procedure = &EditControlProcedure;
    CWindowClass menuBar;
    menuBar.name = kMenuBarClassName;
    menuBar.procedure = &DefWindowProcW;
    CWindowClass contacts;
    contacts.name = kContactsProgramClassName;
    contacts.procedure = &ContactsProgramProcedure;
    return {edit, menuBar, contacts};
}

} // namespace platform
