// CPhotoDecoration: the decorate step of a write form. It opens the photo decorator over one of
// the form's photos (the picture the decorator draws over is kept here while it is open) and
// takes its answer: the decorated JPEG file, which the form then uploads in the photo's place.
// The file of an earlier decoration that the form no longer uses goes when a new one comes, and
// the last one goes with the form.
#pragma once

#include "screens/writing/compose/PhotoPathResult.h"

#include "platform/CString.h"

#include <functional>
#include <memory>

class CImage;
class CScreenResults;

class CPhotoDecoration
{
public:
    CPhotoDecoration();
    ~CPhotoDecoration();
    CPhotoDecoration(const CPhotoDecoration&) = delete;
    CPhotoDecoration& operator=(const CPhotoDecoration&) = delete;

    // The decorator opens over the photo at the path for the form's results: its answer, the
    // decorated file's path (empty when it names none), goes to onDecorated.
    void Open(CScreenResults& results, const CString& photoPath,
              std::function<void(const CString& decorated)> onDecorated);
    // The decorated file kept, empty when none.
    const CString& GetPath() const { return m_path; }

private:
    // The decorator's answer: the decorated file's path, empty when it names none. The picture it
    // drew over goes either way (a decorator left without an answer leaves it to the next Open).
    CString TakeAnswer(const SPhotoPath& decorated);

    std::unique_ptr<CImage> m_picture; // what the decorator draws over, while it is open
    CString m_path;
};
