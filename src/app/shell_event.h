#pragma once

namespace kq7::app {

// Moments after which commands become usable (or unusable again).
enum class ShellEvent {
    Start,
    InputPortChosen,
    OutputPortChosen,
    DispatcherRan,
    AlgorithmChosen,
    FileOpened,
    SavedAs,
    SaveDeclined,
    AlgorithmChoiceCancelled,
    InputOpened,
    ReceptionEnded,
};

}  // namespace kq7::app
