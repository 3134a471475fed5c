#pragma once
// Where an attachment kept in the database is written to be opened. A stored name is
// outside input: only its cleaned base name is used, inside a folder of the user's
// own (mode 0700) with one sub-folder per attachment, so no name can write elsewhere
// and two attachments of the same name never replace each other. The copy is never
// executable.

#include <QByteArray>
#include <QString>

namespace talvo::finance::payables {

// The base name of a stored name: what follows its last "/" or "\", without control
// characters; "anexo" when nothing usable is left ("", ".", "..").
QString NomeAnexoLimpo(const QString& nomeArquivo);

// The user's attachment folder under the temporary folder, created 0700 when missing.
// Refuses (std::runtime_error) a folder that is a link, belongs to another user or is
// open to others.
QString PastaAnexos();

// Writes `dados` as <PastaAnexos>/<origem>-<id>/<NomeAnexoLimpo(nome)> with mode 0600,
// replacing an earlier copy of the same attachment; answers the path.
QString GravaAnexoTemporario(const QString& origem, qlonglong id, const QString& nomeArquivo, const QByteArray& dados);

} // namespace talvo::finance::payables
