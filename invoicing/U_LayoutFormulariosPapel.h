#pragma once
// Paper forms of the invoice layouts. The print system keeps no user forms, so the
// plug-in keeps them: each form is a named page size in centimetres, and each printer
// may have a default form, all in the plug-in's settings. A form reaches a print job
// as the custom page size of the printer it goes to.

#include <QList>
#include <QString>

#include <optional>

class QPrinter;
class QSettings;

namespace talvo::invoicing {

struct FormularioPapel {
    QString nome;
    double largura = 0;   // cm
    double altura = 0;    // cm
};

class FormulariosPapel {
public:
    // Over the given settings (tests), or the plug-in's own.
    explicit FormulariosPapel(QSettings* settings = nullptr);
    ~FormulariosPapel();

    QList<FormularioPapel> lista() const;
    std::optional<FormularioPapel> busca(const QString& nome) const;
    // Defines a form, or redefines the one of that name (no second one is added).
    void define(const QString& nome, double largura, double altura);
    void remove(const QString& nome);

    // The printer's default form; empty when it has none.
    QString padrao(const QString& impressora) const;
    void definePadrao(const QString& impressora, const QString& nome);

    // The form's page size on the printer (portrait, no margins taken).
    static void aplica(QPrinter& printer, const FormularioPapel& f);
    // The printer's default form, when it has one that is defined.
    bool aplicaPadrao(QPrinter& printer) const;

private:
    QSettings* settings_;
    bool proprio_;
};

// The current printer: the one named in the settings, else the system's default;
// empty when the machine has no printer.
QString ImpressoraAtual();

// Defines FormName of ax by ay centimetres and makes it the form the next print job
// of the current printer uses. Without printers it does nothing.
void SetCustomForm(const QString& FormName, int ax, int ay, QSettings* settings = nullptr);
// Makes FormName the default form of the current printer. Errors: "OpenPrinter()
// failed." without a printer, "Falha no GetPrinter!" for a form that is not defined.
void SetFormToPrinter(const QString& FormName, QSettings* settings = nullptr);

} // namespace talvo::invoicing
