#include "window/BuiltInClasses.h"

#include "window/EditControl.h"

#include "platform/Window.h"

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
    return {edit, menuBar};
}

} // namespace platform
