#pragma once

#include <QString>

#include <optional>

// Renames the file to "Lernstand <art> <yyyy-MM-dd HH-mm-ss>.sqlite" in its
// folder (" (2)" and so on before ".sqlite" when that name is taken), and
// its log ("-wal", "-shm") beside it with the same name: a new file in its
// place would otherwise take the old log's pages for its own. The new name,
// or nothing when a rename fails.
std::optional<QString> legeBeiseite(const QString& pfad, const QString& art);
