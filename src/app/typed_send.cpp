#include "app/typed_send.h"

#include <QCoreApplication>

#include "app/output_progress.h"
#include "app/status_log.h"

namespace kq7::app {

bool sendTypedMessages(const protocol::TypedMessageBuffer& typed, OutputProgress& output, StatusLog& log) {
    // Exactly the checked bytes, never the stale tail of the buffer behind them.
    const auto messages = typed.messages();
    const int total = static_cast<int>(messages.size());
    log.append(QCoreApplication::translate("TMainForm", "System Exclusive Message DATA 送信中．．．"));
    const OutputProgress::Delivery delivery = output.send(
        [&](model::MessageSink& sink) {
            sink.setProgressMaximum(total);
            sink.setProgressStepSize(1);
            for (const auto message : messages) {
                sink.send(message);
                sink.progressStep();
            }
        },
        QStringLiteral("System Exclusive Message"));
    // A send that stopped has said how far it got; success only when every message arrived.
    const bool done = delivery.complete() && delivery.handed == total;
    if (done) log.append(QCoreApplication::translate("TMainForm", "完了！"));
    return done;
}

}  // namespace kq7::app
