/*
 * Keeps named paper sizes and a default size per printer in a QSettings store, and puts them on a
 * QPrinter. One group holds a sub-group per form, the other a value per printer with the name of
 * its form. That name is the one link between them, so a default is looked up when it is applied
 * and may find nothing.
 */
#include "invoicing/U_LayoutFormulariosPapel.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSettings>

#include <stdexcept>

namespace talvo::invoicing {

namespace {

const QString kGrupo = QStringLiteral("FormulariosPapel");
const QString kPadrao = QStringLiteral("FormularioPadrao");

QString chave(const QString& nome)
{
    // Slashes would open sub-groups.
    return QString(nome).replace(u'/', u'_');
}

} // namespace

// Without settings the object opens its own and deletes them; settings passed in stay the caller's
// and must outlive it.
FormulariosPapel::FormulariosPapel(QSettings* settings)
    : settings_(settings ? settings : new QSettings(QStringLiteral("Talvo"), QStringLiteral("talvo-plugins"))),
      proprio_(settings == nullptr)
{
}

FormulariosPapel::~FormulariosPapel()
{
    if (proprio_)
        delete settings_;
}

QList<FormularioPapel> FormulariosPapel::lista() const
{
    QList<FormularioPapel> out;
    settings_->beginGroup(kGrupo);
    for (const QString& k : settings_->childGroups()) {
        settings_->beginGroup(k);
        // A sub-group without a stored name is listed under its key, in which slashes are already
        // underscores.
        out.append({settings_->value(QStringLiteral("nome"), k).toString(), settings_->value(QStringLiteral("largura")).toDouble(),
                    settings_->value(QStringLiteral("altura")).toDouble()});
        settings_->endGroup();
    }
    settings_->endGroup();
    return out;
}

std::optional<FormularioPapel> FormulariosPapel::busca(const QString& nome) const
{
    for (const FormularioPapel& f : lista())
        if (f.nome == nome)
            return f;
    return std::nullopt;
}

void FormulariosPapel::define(const QString& nome, double largura, double altura)
{
    settings_->beginGroup(kGrupo);
    settings_->beginGroup(chave(nome));
    settings_->setValue(QStringLiteral("nome"), nome);
    settings_->setValue(QStringLiteral("largura"), largura);
    settings_->setValue(QStringLiteral("altura"), altura);
    settings_->endGroup();
    settings_->endGroup();
    settings_->sync();
}

void FormulariosPapel::remove(const QString& nome)
{
    // Printer defaults naming this form stay; aplicaPadrao() then returns false until the form is
    // defined again.
    settings_->beginGroup(kGrupo);
    settings_->remove(chave(nome));
    settings_->endGroup();
    settings_->sync();
}

QString FormulariosPapel::padrao(const QString& impressora) const
{
    settings_->beginGroup(kPadrao);
    const QString nome = settings_->value(chave(impressora)).toString();
    settings_->endGroup();
    return nome;
}

void FormulariosPapel::definePadrao(const QString& impressora, const QString& nome)
{
    settings_->beginGroup(kPadrao);
    settings_->setValue(chave(impressora), nome);
    settings_->endGroup();
    settings_->sync();
}

void FormulariosPapel::aplica(QPrinter& printer, const FormularioPapel& f)
{
    // Centimetres to millimetres: a form of 21 by 29.7 becomes 210 by 297. ExactMatch keeps a size
    // that is merely close to a standard one from being replaced by it.
    const QPageSize tamanho(QSizeF(f.largura * 10.0, f.altura * 10.0), QPageSize::Millimeter, f.nome, QPageSize::ExactMatch);
    printer.setPageSize(tamanho);
    printer.setPageOrientation(QPageLayout::Portrait);
}

bool FormulariosPapel::aplicaPadrao(QPrinter& printer) const
{
    const auto f = busca(padrao(printer.printerName()));
    if (!f)
        return false;
    aplica(printer, *f);
    return true;
}

QString ImpressoraAtual()
{
    if (QPrinterInfo::availablePrinterNames().isEmpty())
        return {};
    // With printers installed but no system default, the first one listed is taken.
    const QString padrao = QPrinterInfo::defaultPrinterName();
    return padrao.isEmpty() ? QPrinterInfo::availablePrinterNames().first() : padrao;
}

void SetCustomForm(const QString& FormName, int ax, int ay, QSettings* settings)
{
    const QString impressora = ImpressoraAtual();
    if (impressora.isEmpty())
        return;
    FormulariosPapel formularios(settings);
    formularios.define(FormName, ax, ay);
    // The next job of this printer takes the form.
    formularios.definePadrao(impressora, FormName);
}

void SetFormToPrinter(const QString& FormName, QSettings* settings)
{
    const QString impressora = ImpressoraAtual();
    if (impressora.isEmpty())
        throw std::runtime_error("OpenPrinter() failed.");
    FormulariosPapel formularios(settings);
    // Checked before the write, so an unknown name leaves the printer's previous default in place.
    if (!formularios.busca(FormName))
        throw std::runtime_error("Falha no GetPrinter!");
    formularios.definePadrao(impressora, FormName);
}

} // namespace talvo::invoicing
