#include "shell_fakes.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include "ui/radio_group.h"
#include "app/startup.h"
#include "protocol/message.h"

namespace kq7::app::testing {

namespace {

// The application's name and icon theme, as the editor sets them at start (the shared
// test main makes the QApplication).
class IconThemeEnvironment : public ::testing::Environment {
public:
    void SetUp() override { configureApplication(); }
};

[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new IconThemeEnvironment);

template <typename T>
T* child(QDialog& dialog, const char* name) {
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!w) ADD_FAILURE() << "no " << name << " in " << dialog.objectName().toStdString();
    return w;
}

}  // namespace

void click(QDialog& dialog, const char* button) {
    if (auto* b = child<QPushButton>(dialog, button)) b->click();
}

void choose(QDialog& dialog, const char* list, int index) {
    if (auto* c = child<QComboBox>(dialog, list)) c->setCurrentIndex(index);
}

void pick(QDialog& dialog, const char* radioGroup, int index) {
    if (auto* g = child<ui::RadioGroup>(dialog, radioGroup)) g->setItemIndex(index);
}

bool FakeTransport::openOutput(int outputIndex) {
    log.push_back(QStringLiteral("open %1").arg(outputIndex));
    open_ = !failOpen && outputIndex >= 0 && outputIndex < outputs.size();
    delivered_ = 0;
    if (!open_) {
        Q_EMIT errorBox(QStringLiteral("The device is not available."));
        Q_EMIT reportLine(QStringLiteral("MIDI ERROR No.2"));
    }
    return open_;
}

void FakeTransport::sendParameterMessage(std::span<const std::uint8_t> message) {
    if (!open_) return;
    if (paced) {
        queue_.emplace_back(message.begin(), message.end());
        Q_EMIT messageDelivered(delivered_, delivered_ + static_cast<int>(queue_.size()));
        return;
    }
    sent.emplace_back(message.begin(), message.end());
    ++delivered_;
    Q_EMIT messageDelivered(delivered_, delivered_);
}

void FakeTransport::closeOutput() {
    log.push_back(QStringLiteral("close"));
    const int total = delivered_ + static_cast<int>(queue_.size());
    for (auto& message : queue_) {
        sent.push_back(std::move(message));
        Q_EMIT messageDelivered(++delivered_, total);
        if (onDelivery) onDelivery();
    }
    queue_.clear();
    open_ = false;
}

bool FakeTransport::openInput(int inputIndex) {
    log.push_back(QStringLiteral("open input %1").arg(inputIndex));
    inputOpen = !failInputOpen && inputIndex >= 0 && inputIndex < inputs.size();
    if (!inputOpen) {
        Q_EMIT errorBox(QStringLiteral("The device is not available."));
        Q_EMIT reportLine(QStringLiteral("MIDI ERROR No.2"));
    }
    return inputOpen;
}

void FakeTransport::startInput() {
    log.push_back(QStringLiteral("start input"));
    listening = inputOpen;
}

void FakeTransport::stopInput() {
    log.push_back(QStringLiteral("stop input"));
    listening = false;
}

void FakeTransport::closeInput() {
    log.push_back(QStringLiteral("close input"));
    listening = false;
    inputOpen = false;
}

void FakeTransport::receive(const QByteArray& message) {
    if (listening) Q_EMIT sysexReceived(message);
}

bool FakeTransport::sendPatchChange(int outputIndex, int bank, int program) {
    log.push_back(QStringLiteral("patch %1").arg(outputIndex));
    if (failOpen || outputIndex < 0 || outputIndex >= outputs.size()) return false;
    sent.push_back({0xB0, 0x00, static_cast<std::uint8_t>(bank)});
    sent.push_back({0xC0, static_cast<std::uint8_t>(program)});
    return true;
}

void FakeEditors::createWindows(QWidget*) {
    ++created;
    for (int type : withWindow) controls[type] = initialControls(type);
}

void FakeEditors::capture(int type, model::ParameterStore& store) const {
    const auto it = controls.find(type);
    if (it == controls.end()) return;
    for (std::size_t i = 0; i < it->second.size(); ++i) store.set(static_cast<int>(i), it->second[i]);
}

void FakeEditors::restore(int type, model::ParameterStore& store) {
    const auto it = controls.find(type);
    if (it == controls.end()) return;
    for (std::size_t i = 0; i < it->second.size(); ++i) it->second[i] = store.get(static_cast<int>(i));
}

bool FakeEditors::runEditor(int type) {
    shown.push_back(type);
    if (sessions.empty()) {
        ADD_FAILURE() << "editor " << type << " shown without a scripted session";
        return false;
    }
    auto session = sessions.front();
    sessions.pop_front();
    return session(controls[type]);
}

void FakeTransmitter::transmit(int type, model::ParameterStore& store, PatchOutput& output) {
    transmitted.push_back(type);
    output.setProgressMaximum(40);
    for (int slot = 0; slot < 4; ++slot) {
        output.send(patchMessage(slot, store.get(slot)));
        output.progressStep();
        if (progressValue) progressSeen.push_back(progressValue());
    }
}

std::vector<std::uint8_t> patchMessage(int slot, std::int32_t value) {
    return protocol::parameterMessage({0x20, 0x01, static_cast<std::uint8_t>(slot)}, value, protocol::kForm4);
}

QString hex(std::span<const std::uint8_t> bytes) {
    QStringList parts;
    for (std::uint8_t b : bytes) parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

}  // namespace kq7::app::testing
