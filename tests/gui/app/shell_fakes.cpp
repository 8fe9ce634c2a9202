/*
 * Implements the shell tests' doubles. It provides helpers that act on a dialog's widgets by
 * object name, a MIDI transport that drives the program's real MIDI service over a fake backend,
 * editor windows reduced to vectors of four values, and a transmitter that sends four fixed
 * messages. FakeTransport owns the service and keeps a raw pointer to the backend the service
 * owns. Both share a FakeState whose mutex guards the scripted open failure and the record of sent
 * bytes. Each open or patch call first syncs the backend's ports to the public lists, then scripts
 * the failure, then calls the service.
 */
#include "shell_fakes.h"

#include <QComboBox>
#include <QPushButton>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <chrono>
#include <thread>

#include "ui/radio_group.h"
#include "app/startup.h"
#include "protocol/message.h"

namespace kq7::app::testing {

namespace {

// The application's name and icon theme, as the editor sets them at start (the shared
// test main makes the QApplication).
class IconThemeEnvironment : public ::testing::Environment {
public:
    // Runs once before the first test, so every test sees the configured name and theme.
    void SetUp() override { configureApplication(); }
};

// gtest takes ownership of the environment and deletes it at exit; the pointer is kept only so the
// registration runs during static initialisation.
[[maybe_unused]] const auto* const kEnvironment = ::testing::AddGlobalTestEnvironment(new IconThemeEnvironment);

template <typename T>
T* child(QDialog& dialog, const char* name) {
    // findChild searches all descendants, not only direct children, so a widget inside a layout or
    // group is found.
    T* w = dialog.findChild<T*>(QString::fromLatin1(name));
    // A missing widget is a non-fatal failure naming the dialog; the null return makes the callers
    // below skip their action, so the script goes on.
    if (!w) ADD_FAILURE() << "no " << name << " in " << dialog.objectName().toStdString();
    return w;
}

}  // namespace

void click(QDialog& dialog, const char* button) {
    // A disabled button ignores click(), so a script that presses it leaves the dialog open.
    if (auto* b = child<QPushButton>(dialog, button)) b->click();
}

void choose(QDialog& dialog, const char* list, int index) {
    // QComboBox emits its change signal only when the index really changes, so choosing the
    // current item triggers nothing.
    if (auto* c = child<QComboBox>(dialog, list)) c->setCurrentIndex(index);
}

void pick(QDialog& dialog, const char* radioGroup, int index) {
    if (auto* g = child<ui::RadioGroup>(dialog, radioGroup)) g->setItemIndex(index);
}

FakeTransport::FakeTransport() : state_(std::make_shared<kq7::test::FakeState>()) {
    // The backend starts with the current port lists; its raw pointer stays valid only while
    // service_, which takes ownership below, is alive.
    auto backend = std::make_unique<kq7::test::FakeBackend>(state_, inputs, outputs);
    backend_ = backend.get();
    std::vector<std::unique_ptr<midi::MidiBackend>> backends;
    backends.push_back(std::move(backend));
    service_ = std::make_unique<midi::MidiService>(std::move(backends));
    service_->setIntervalMs(0);
    connect(service_.get(), &midi::MidiService::reportLine, this, &MidiTransport::reportLine);
    connect(service_.get(), &midi::MidiService::errorBox, this, &MidiTransport::errorBox);
    connect(service_.get(), &midi::MidiService::sysexReceived, this, &MidiTransport::sysexReceived);
    // delivered_ is what the wait in sendParameterMessage polls. onDelivery fires only when the
    // count grows: notices (1,3), (1,3), (2,3) call it twice.
    connect(service_.get(), &midi::MidiService::messageDelivered, this, [this](int delivered, int total) {
        const bool newlyDelivered = delivered > delivered_;
        delivered_ = delivered;
        Q_EMIT messageDelivered(delivered, total);
        if (newlyDelivered && onDelivery) onDelivery();
    });
}

FakeTransport::~FakeTransport() = default;

void FakeTransport::listPorts() {
    // Skipping an unchanged refresh keeps the service from re-listing ports on every open.
    if (backend_->inputPorts() == inputs && backend_->outputPorts() == outputs) return;
    backend_->setPorts(inputs, outputs);
    service_->refreshPorts();
}

void FakeTransport::refreshPorts() { listPorts(); }

void FakeTransport::scriptOpen(bool fail) {
    // The lock is taken because the state is shared with the backend, which reads the scripted
    // failure when the service opens a port.
    std::lock_guard lock(state_->mutex);
    state_->openFailure =
        fail ? midi::failure(midi::kErrorNoSuchPort, QStringLiteral("The device is not available.")) : midi::MidiFailure{};
}

void FakeTransport::collectSent() {
    std::lock_guard lock(state_->mutex);
    // collected_ indexes the shared record, so each call appends only the entries added since the
    // last one, with no duplicates.
    for (; collected_ < state_->sent.size(); ++collected_) sent.push_back(state_->sent[collected_]);
}

bool FakeTransport::openOutput(int outputIndex) {
    log.push_back(QStringLiteral("open %1").arg(outputIndex));
    listPorts();
    scriptOpen(failOpen);
    // listed turns an index past the list into -1, so an out-of-range choice reaches the service
    // as no port.
    open_ = service_->openOutput(listed(outputIndex, outputs));
    // Both counters restart here, because each output operation's delivery notices count from
    // zero.
    handed_ = delivered_ = 0;
    return open_;
}

void FakeTransport::sendParameterMessage(std::span<const std::uint8_t> message) {
    // Once handed_ reaches the limit, the message never reaches the service. With deliverOnly = 2,
    // the third and later sends return at once.
    if (deliverOnly && handed_ >= *deliverOnly) return;
    service_->sendParameterMessage(message);
    // A send on a port that failed to open is still handed to the service, but it is not counted,
    // so nothing waits for it.
    if (!open_) return;
    ++handed_;
    if (paced) return;
    // Delivered before the send returns: the bracket's notices, and nothing else, are
    // handled meanwhile.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Only MetaCall events are dispatched: these are the queued signal deliveries from the
    // service. The loop polls every 200 µs and gives up after 5 s.
    while (delivered_ < handed_ && std::chrono::steady_clock::now() < until) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        if (delivered_ < handed_) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    if (delivered_ < handed_) ADD_FAILURE() << "a message was not delivered within 5 s";
}

void FakeTransport::closeOutput() {
    log.push_back(QStringLiteral("close"));
    service_->closeOutput();
    open_ = false;
    // Collected after the close, because in paced mode the messages finish arriving only while the
    // output closes.
    collectSent();
}

bool FakeTransport::openInput(int inputIndex) {
    log.push_back(QStringLiteral("open input %1").arg(inputIndex));
    listPorts();
    scriptOpen(failInputOpen);
    inputOpen = service_->openInput(listed(inputIndex, inputs));
    return inputOpen;
}

void FakeTransport::startInput() {
    log.push_back(QStringLiteral("start input"));
    service_->startInput();
    // Listening follows a successful open, so starting an input that failed to open leaves it
    // false.
    listening = inputOpen;
}

void FakeTransport::stopInput() {
    log.push_back(QStringLiteral("stop input"));
    service_->stopInput();
    listening = false;
}

void FakeTransport::closeInput() {
    log.push_back(QStringLiteral("close input"));
    service_->closeInput();
    listening = false;
    inputOpen = false;
}

void FakeTransport::receive(const QByteArray& message) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(message.constData());
    // inject refuses a message while the input is not started; nothing is then dispatched.
    if (!backend_->inject(std::span(bytes, static_cast<std::size_t>(message.size())))) return;
    // The service hands each message to the UI thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
}

// Each patch change opens the chosen port itself with the same scripted failure, and collects what
// was sent before it returns.
bool FakeTransport::sendPatchChange(int outputIndex, int bank, int program) {
    log.push_back(QStringLiteral("patch %1").arg(outputIndex));
    listPorts();
    scriptOpen(failOpen);
    const bool done = service_->sendPatchChange(listed(outputIndex, outputs), bank, program);
    collectSent();
    return done;
}

void FakeEditors::createWindows(QWidget*) {
    ++created;
    // Every call resets each windowed type's controls. For type 3 the controls become {31, 32, 33,
    // 34}.
    for (int type : withWindow) controls[type] = initialControls(type);
}

void FakeEditors::capture(int type, model::ParameterStore& store) const {
    const auto it = controls.find(type);
    if (it == controls.end()) return;
    // Control i goes to store slot i. A type with no controls leaves the store untouched.
    for (std::size_t i = 0; i < it->second.size(); ++i) store.set(static_cast<int>(i), it->second[i]);
}

void FakeEditors::restore(int type, model::ParameterStore& store) {
    const auto it = controls.find(type);
    if (it == controls.end()) return;
    for (std::size_t i = 0; i < it->second.size(); ++i) it->second[i] = store.get(static_cast<int>(i));
}

// The showing is recorded even when no session is scripted, so `shown` also lists failed showings.
bool FakeEditors::runEditor(int type) {
    shown.push_back(type);
    if (sessions.empty()) {
        ADD_FAILURE() << "editor " << type << " shown without a scripted session";
        return false;
    }
    auto session = sessions.front();
    sessions.pop_front();
    // For a type without controls, operator[] inserts an empty vector, and the session gets that.
    return session(controls[type]);
}

void FakeTransmitter::transmit(int type, model::ParameterStore& store, PatchOutput& output) {
    transmitted.push_back(type);
    output.setProgressMaximum(40);
    for (int slot = 0; slot < 4; ++slot) {
        output.send(patchMessage(slot, store.get(slot)));
        output.progressStep();
        // The bar is read after each step, so progressSeen gets one value per slot.
        if (progressValue) progressSeen.push_back(progressValue());
    }
}

std::vector<std::uint8_t> patchMessage(int slot, std::int32_t value) {
    // Addresses 20 01 00 to 20 01 03 carry the slot values, which are what FakeTransmitter sends.
    return protocol::parameterMessage({0x20, 0x01, static_cast<std::uint8_t>(slot)}, value, protocol::kForm4);
}

QString hex(std::span<const std::uint8_t> bytes) {
    QStringList parts;
    // Each byte becomes two uppercase hex digits, and the digits are joined by spaces: {0x20,
    // 0x01, 0x0A} gives "20 01 0A".
    for (std::uint8_t b : bytes) parts << QStringLiteral("%1").arg(b, 2, 16, QLatin1Char('0')).toUpper();
    return parts.join(QLatin1Char(' '));
}

}  // namespace kq7::app::testing
