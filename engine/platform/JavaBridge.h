#pragma once
// JavaBridge: the Android-only calls of the game, behind one interface. On a device they would go to the activity and
// the Java utility class; on the desktop DesktopJavaBridge answers them the way the editor stub does: commands, shares
// and alerts are logged (and kept for tests), the app facts come from the build, Base64 is done here, and app assets
// are read from the assets folder's "StreamingAssets" directory, confined to it.
//
// A failing Java call throws JavaException, as the Java side's exceptions reach the caller on a device; callers that
// must not fail catch it (the game's utility wrapper turns it into "" or false).
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// The bridge in use (the desktop one unless a test set another).
    static JavaBridge& Current();
    static void Set(std::unique_ptr<JavaBridge> bridge);
    /// Back to a fresh DesktopJavaBridge (the engine does this when it starts).
    static void ResetToDesktop();

    /// The activity's private files directory, canonical: "getFilesDir" then "getCanonicalPath".
    virtual std::string GetFilesDir() = 0;

    // The utility class's static methods; the Java names are in quotes.
    /// "broadcastCommand"(activity, code, command)
    virtual void BroadcastCommand(int code, const std::string& command) = 0;
    /// "openShareDialog"(activity, text, imagePath)
    virtual void OpenShareDialog(const std::string& text, const std::string& imagePath) = 0;
    /// "readTextFileFromAssets"(activity, fileName): the whole file as text.
    virtual std::string ReadTextFileFromAssets(const std::string& fileName) = 0;
    /// "encodeBase64"(value): standard alphabet, padded, one line.
    virtual std::string EncodeBase64(const std::string& value) = 0;
    /// "decodeBase64"(value): the decoded bytes as UTF-8 text.
    virtual std::string DecodeBase64(const std::string& value) = 0;
    /// "getAppName"(activity), "getAppVersion"(activity), "isDebugVersion"(activity)
    virtual std::string GetAppName() = 0;
    virtual std::string GetAppVersion() = 0;
    virtual bool IsDebugVersion() = 0;
    /// "showAlertDialog"(activity, title, desc)
    virtual void ShowAlertDialog(const std::string& title, const std::string& desc) = 0;
    /// "execApplicationQuit"()
    virtual void ExecApplicationQuit() = 0;
    /// The activity's instance method "joinQQGroup"().
    virtual bool JoinQQGroup() = 0;
};

class DesktopJavaBridge : public JavaBridge {
public:
    struct Command {
        int code;
        std::string command;
    };
    struct Share {
        std::string text;
        std::string imagePath;
    };
    struct Alert {
        std::string title;
        std::string desc;
    };

    /// Largest app asset read (a guard against a runaway file); larger ones are refused.
    static constexpr std::uintmax_t kMaxAssetBytes = 16u * 1024u * 1024u;

    /// True when `fileName` stays inside the assets folder by its text alone: not empty, relative, no ".." part, no
    /// backslash, colon or NUL. (Reads also check the resolved path, which catches links that lead out.)
    static bool IsConfinedAssetName(const std::string& fileName);
    /// `<assets dir>/StreamingAssets`.
    static std::string AppAssetsFolder();

    std::string GetFilesDir() override;
    void BroadcastCommand(int code, const std::string& command) override;
    void OpenShareDialog(const std::string& text, const std::string& imagePath) override;
    std::string ReadTextFileFromAssets(const std::string& fileName) override;
    std::string EncodeBase64(const std::string& value) override;
    std::string DecodeBase64(const std::string& value) override;
    std::string GetAppName() override;
    std::string GetAppVersion() override;
    bool IsDebugVersion() override;
    void ShowAlertDialog(const std::string& title, const std::string& desc) override;
    void ExecApplicationQuit() override;
    bool JoinQQGroup() override;

    const std::vector<Command>& commands() const { return commands_; }
    const std::vector<Share>& shares() const { return shares_; }
    const std::vector<Alert>& alerts() const { return alerts_; }

private:
    std::vector<Command> commands_;
    std::vector<Share> shares_;
    std::vector<Alert> alerts_;
};

}  // namespace engine
