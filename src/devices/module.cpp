/*
 * Gathers the sound and printing pieces behind one platform::Devices object. The object is handed
 * out by an extern "C" entry, so its symbol name is not mangled.
 */
#include "devices/devices_parts.h"

namespace varendil::devices {
namespace {

class DevicesOnQt final : public platform::Devices {
public:
    std::unique_ptr<platform::PiecePlayer> makePiecePlayer() override { return makeMediaPiecePlayer(); }
    bool hasSoundOutput() override { return soundOutputAvailable(); }
    bool choosePrinter(platform::CommonDialogState& state) override { return devices::choosePrinter(state); }
    void printText(const QString& text, const QFont& font) override { devices::printText(text, font); }
    QPrinter& printer() override { return devices::printer(); }
};

}  // namespace
}  // namespace varendil::devices

// Every call returns the same object, which is made on the first call.
extern "C" Q_DECL_EXPORT varendil::platform::Devices* VARENDIL_DEVICES_ENTRY()
{
    // Kept for the whole run, never torn down after the application.
    static auto* const devices = new varendil::devices::DevicesOnQt;
    return devices;
}
