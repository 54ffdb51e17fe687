#pragma once
// Where the history is kept, from the environment by the XDG rules: a value that is unset, empty
// or not an absolute path counts as unset.

#include <optional>
#include <QByteArray>
#include <QString>

// $XDG_DATA_HOME/korvello, else $HOME/.local/share/korvello; none when neither is usable.
// Each argument is the variable's raw value, or none when it is unset.
std::optional<QString> historyFolder(const std::optional<QByteArray>& xdgDataHome,
                                     const std::optional<QByteArray>& home);

// The same, read from this process's environment.
std::optional<QString> historyFolderFromEnvironment();
