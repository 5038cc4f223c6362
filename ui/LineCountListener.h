// CLineCountListener: told by a multi-line text model on which line its caret lies after every
// layout, so that a text-entry screen can grow its edit area and scroll to the caret.
#pragma once

class CLineCountListener
{
public:
    // caretLine counts the wrapped lines up to and including the caret's (1 on the first line);
    // caretY is the caret's top as of the previous layout, in the model rectangle's frame.
    virtual void OnLineCountChanged(int caretLine, int caretY) = 0;

protected:
    ~CLineCountListener() = default;
};
