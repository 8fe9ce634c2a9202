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
    const OutputProgress::Delivery delivery = output.send([&](model::MessageSink& sink) {
        sink.setProgressMaximum(total);
        sink.setProgressStepSize(1);
        for (const auto message : messages) {
            sink.send(message);
            sink.progressStep();
        }
    });
    const bool done = delivery.opened && delivery.handed == total && delivery.delivered == total;
    log.append(done ? QCoreApplication::translate("TMainForm", "完了！")
                    : QCoreApplication::translate("TMainForm", "送信できませんでした．%1/%2 ﾒｯｾｰｼﾞを送信しました．")
                          .arg(delivery.opened ? delivery.delivered : 0)
                          .arg(total));
    return done;
}

}  // namespace kq7::app
