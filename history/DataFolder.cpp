/*
 * Turns two raw environment values into one folder path, trying the data variable before the home
 * one; it only builds the path and neither checks nor makes the folder.
 */
#include "history/DataFolder.h"

#include <QDir>
#include <QFile>

namespace {
// A path the environment gives, decoded as the file system names files; none unless absolute.
std::optional<QString> absolutePath(const std::optional<QByteArray>& value)
{
    if (!value || value->isEmpty() || !value->startsWith('/'))
        return std::nullopt;
    return QFile::decodeName(*value);
}

std::optional<QByteArray> variable(const char* name)
{
    // Keeps an unset variable apart from an empty one, which qgetenv's bytes alone would blur.
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}
} // namespace

std::optional<QString> historyFolder(const std::optional<QByteArray>& xdgDataHome,
                                     const std::optional<QByteArray>& home)
{
    // A value of "/data/" gives "/data//korvello", which cleanPath folds to "/data/korvello"; a
    // relative "data" falls through to the home folder.
    if (const auto data = absolutePath(xdgDataHome))
        return QDir::cleanPath(*data + QStringLiteral("/korvello"));
    if (const auto homeFolder = absolutePath(home))
        return QDir::cleanPath(*homeFolder + QStringLiteral("/.local/share/korvello"));
    return std::nullopt;
}

std::optional<QString> historyFolderFromEnvironment()
{
    return historyFolder(variable("XDG_DATA_HOME"), variable("HOME"));
}
