/*
 * Opens the look-up windows and queries of the stand-alone invoice windows. Each search function
 * uses the library's shared window when its global pointer is set, and otherwise creates one for
 * that single call and destroys it on return. Statements taken as lines get their values bound by
 * name before they are opened.
 */
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include "framework/C_PesquisaGlobal.h"
#include "framework/C_PesquisaGlobal5.h"
#include "frame/U_DataModule_Library.h"

#include <QPalette>
#include <QWidget>

#include <memory>

namespace talvo::standalone_invoice {

QVariant Pesquisa1(const QStringList& linhas, const QVariantMap& parametros, int resultado, bool palavra)
{
    // Declared outside the `if` so that a window created here outlives the block and still exists
    // when Open runs; it stays empty when the shared one is used.
    std::unique_ptr<framework::TF_PesquisaGlobal> propria;
    framework::TF_PesquisaGlobal* janela = framework::F_PesquisaGlobal;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal>();
        janela = propria.get();
    }
    // A shared window keeps its Query between calls, so the previous search is closed before the
    // statement is replaced, and values are bound only once the statement naming them is in place.
    janela->Query->Close();
    janela->Query->SQL().setLines(linhas);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        janela->Query->ParamByName(it.key())->SetValue(it.value());
    janela->ResultField = resultado;
    janela->WordSearch = palavra;
    return janela->Open();
}

QVariant Pesquisa2(const QString& sql, int resultado, int campo, int operador, framework::pgStyle estilo)
{
    if (framework::F_PesquisaGlobal2)
        return framework::F_PesquisaGlobal2->Open(sql, resultado, campo, operador, estilo);
    auto janela = std::make_unique<framework::TF_PesquisaGlobal2>();
    return janela->Open(sql, resultado, campo, operador, estilo);
}

QVariant Pesquisa5(const QString& sql, int resultado, int campo, int operador, framework::pgStyle estilo)
{
    if (framework::F_PesquisaGlobal5)
        return framework::F_PesquisaGlobal5->Open(sql, resultado, campo, operador, estilo, QString());
    auto janela = std::make_unique<framework::TF_PesquisaGlobal5>();
    return janela->Open(sql, resultado, campo, operador, estilo, QString());
}

// The caller owns the returned query, which is already open.
std::unique_ptr<db::Query> AbreConsulta(const QStringList& linhas, const QVariantMap& parametros)
{
    auto q = std::make_unique<db::Query>();
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(linhas);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q->ParamByName(it.key())->SetValue(it.value());
    q->Open();
    return q;
}

void CorFundo(QWidget* w, const QColor& cor)
{
    // Changing a copy of the current palette keeps the widget's other colours; only the Base role
    // differs.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

} // namespace talvo::standalone_invoice
