// IBusyIndication: what a running request needs of the busy indicator: one Start when its work
// begins and one Stop when it ends. The busy indicator implements it and registers itself as the
// program's indication; the request managers start and stop whichever is registered when their
// worker starts.
#pragma once

class IBusyIndication
{
public:
    IBusyIndication() = default;
    IBusyIndication(const IBusyIndication&) = delete;
    IBusyIndication& operator=(const IBusyIndication&) = delete;
    virtual ~IBusyIndication() = default;

    // Raises the busy count by one.
    virtual void Start() = 0;
    // Lowers it by one.
    virtual void Stop() = 0;
};

// The program's busy indication, or null when none is registered. Safe from any thread.
IBusyIndication* GetBusyIndication();
// Null unregisters. The indication must outlive every request it was handed to.
void SetBusyIndication(IBusyIndication* indication);
