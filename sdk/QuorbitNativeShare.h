#pragma once
// Shares a text with a picture of the screen through the platform's share dialog. The picture is written to
// "<data dir>/datas/screencapture.png", replacing the last one; the dialog opens 0.2 s of real time later, so a
// frozen game still shares.
#include <string>

#include "core/SingletonMono.h"
#include "engine/routine/Routine.h"

namespace gg {

class QuorbitNativeShare : public SingletonMono<QuorbitNativeShare> {
public:
    static constexpr const char* kFileName = "screencapture.png";
    static constexpr float kDelay = 0.2f;

    void ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url);
    void Share(const std::string& title, const std::string& desc, const std::string& url, const std::string& imagePath);
    /// "<data dir>/datas".
    static std::string Folder();

private:
    engine::Routine ScreenShotRoutine(std::string title, std::string desc, std::string url);
};

}  // namespace gg
