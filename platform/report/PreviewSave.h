#pragma once
// The preview's "save" action: the document on screen written to a file the user picks,
// PDF being the default (and only) type.
//
//   if (report::PreviewSave::Execute(*ppViewer1->document(), this)) ...

#include <QString>

namespace talvo::report {

class Document;

struct PreviewSave {
    // Title, filter and default extension of the file picker.
    static QString caption() { return QStringLiteral("Salvar como"); }
    static QString filter() { return QStringLiteral("Arquivo PDF (*.pdf)|*.pdf"); }

    // A file name made of the document's title ("Listagem de Títulos a Pagar.pdf"),
    // without the characters a file name cannot hold; "Relatorio.pdf" without a title.
    static QString suggestedName(const Document& document);

    // Asks for the file through the UI services and writes the PDF there. False when the
    // user cancelled; throws ReportError when the file cannot be written (an older file
    // of that name is then left as it was).
    static bool Execute(const Document& document, const QString& initialDir = {});
};

} // namespace talvo::report
