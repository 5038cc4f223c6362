// The program's screens for the kit: InstallScreenFactories fills the kit's screen registry
// (screens/common/ScreenFactory.h) with the makers of every screen area, so that a screen of one
// area opens another area's screens through the kit without linking that area.
//
// It is a step of start-up (WinMain, after InstallShellHost), taken the same way by every test
// program and benchmark that opens screens through the factories, and is safe to call again.
#pragma once

void InstallScreenFactories();
