/*
 * Creates labels and fields bound to a data source, greys the ones that are locked, widens a
 * window to fit its grid and runs a look-up in the global search window. The functions keep no
 * state of their own; each new widget gets dono as its Qt parent, which then deletes it.
 */
#include "finance/receivables/settlement/ComponentesLiquidacao.h"
#include "frame/U_Desktop.h"
#include "framework/C_PesquisaGlobal.h"
#include "platform/dataaware/DBGrid.h"
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPalette>
#include <QScreen>
#include <algorithm>
#include <memory>

namespace talvo::finance::liquidacao {

// A widget that is neither kind of edit changes colour only.
void cor(QWidget* w, bool editavel)
{
    // A data-aware edit keeps its lock in its binder, which repaints it on every row.
    if (auto* d = qobject_cast<dataaware::TDBEdit*>(w))
        d->SetReadOnly(!editavel);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setReadOnly(!editavel);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, editavel ? frame::clWhite : QColor(192, 192, 192));
    w->setPalette(p);
}

// Widens but doesn't shrink. With columns of 900 and a viewport of 700, falta is 200 and a window
// of 800 asks for 1000; on a screen 960 wide, with a frame adding 16, it gets 944.
void alargaParaGrade(QWidget* janela, dataaware::TDBGrid* grade)
{
    // Pending layout changes are settled first, otherwise the viewport width measured below could
    // be out of date.
    if (janela->layout())
        janela->layout()->activate();
    grade->FitColumnsToContent();
    const int falta = grade->horizontalHeader()->length() - grade->viewport()->width();
    if (falta <= 0)
        return;
    int largura = janela->width() + falta;
    if (const QScreen* tela = janela->screen())
        largura = std::min(largura, tela->availableGeometry().width() - (janela->frameGeometry().width() - janela->width()));
    janela->resize(std::max(largura, janela->width()), janela->height());
}

QLabel* rotulo(QWidget* dono, const char* nome)
{
    auto* l = new QLabel(QStringLiteral("-"), dono);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

dataaware::TDBEdit* edit(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo)
{
    auto* e = new dataaware::TDBEdit(dono);
    e->setObjectName(QString::fromLatin1(nome));
    e->SetDataSource(ds);
    e->SetDataField(QString::fromLatin1(campo));
    return e;
}

dataaware::TDBText* texto(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo)
{
    auto* t = new dataaware::TDBText(QString::fromLatin1(nome), dono);
    t->SetDataSource(ds);
    t->SetDataField(QString::fromLatin1(campo));
    return t;
}

dataaware::TDBDateEdit* dataEdit(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo)
{
    auto* d = new dataaware::TDBDateEdit(dono);
    d->setObjectName(QString::fromLatin1(nome));
    d->SetDataSource(ds);
    d->SetDataField(QString::fromLatin1(campo));
    return d;
}

// A shared window may still hold an earlier search, so statement, parameters, result column and
// word search are all set again.
QVariant pesquisa(const QStringList& sql, const QVariantMap& params, int resultado, bool palavra)
{
    // Declared outside the if so that a window created here lives until Open has returned.
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    janela->Query->Close();
    janela->Query->SQL().setLines(sql);
    for (auto it = params.begin(); it != params.end(); ++it)
        janela->Query->ParamByName(it.key())->SetValue(it.value());
    janela->ResultField = resultado;
    janela->WordSearch = palavra;
    return janela->Open();
}

} // namespace talvo::finance::liquidacao
