/*
 * Gives the window's units shared texts, error conversion, widget builders, short dialogs and grid
 * set-up. Everything is inline, so several units can include it without duplicate definitions. The
 * helpers keep no state of their own, and the query and grid ones work on objects the caller owns.
 */
#pragma once
// Small helpers the native window's units share (not part of the window's interface).

#include "edoc/U_eDocManager.h"
#include "edoc/U_eDocRegras.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/CxGrid.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QLabel>
#include <QPushButton>

namespace talvo::edoc::nativo {


inline const QString kCR = QStringLiteral("\r");
inline const QString kSemDocumentoProprio = QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado");

// A manager error supplies its own text; for other exceptions what() is read as UTF-8, so throwers
// must encode accented messages that way.
inline QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// The parent widget owns and deletes the button; the object name lets it be found later with
// findChild.
inline QPushButton* botao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QString::fromLatin1(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

inline QLabel* rotulo(QWidget* pai, const char* nome, const QString& texto)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QString::fromLatin1(nome));
    return l;
}

// A failed read or a text that is not a number (toInt gives 0) counts as false, so callers need no
// error handling.
inline bool pais5860()
{
    try {
        return frame::ValorConfiguracao(QStringLiteral("CODIGO_PAIS_EMPRESA")).toInt() == 5860;
    } catch (...) {
        return false;
    }
}

inline void avisar(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
}

// Only Yes confirms; any other way of closing the dialog gives false.
inline bool confirmar(const QString& texto)
{
    return ui::MessageDlg(texto, ui::mtConfirmation, {ui::mbYes, ui::mbNo}) == ui::mrYes;
}

// The order matters: null is ruled out first, and IsEmpty is asked only of an open query.
inline bool temLinhas(const db::Query* q)
{
    return q && q->Active() && !q->IsEmpty();
}

// A SEL check-box column, then read-only columns (except those named editable).
inline std::vector<dataaware::ColumnSpec> colunas(const QList<QPair<QString, QString>>& lista, const QStringList& editaveis = {})
{
    std::vector<dataaware::ColumnSpec> r;
    // SEL is built apart from the list because it must stay editable; it stores "1" when checked
    // and "0" when not.
    dataaware::ColumnSpec sel{QStringLiteral("SEL"), QStringLiteral("SEL"), {}, false, true};
    sel.valueChecked = QStringLiteral("1");
    sel.valueUnchecked = QStringLiteral("0");
    r.push_back(sel);
    for (const auto& [campo, titulo] : lista)
        r.push_back(dataaware::ColumnSpec{campo, titulo, {}, !editaveis.contains(campo)});
    return r;
}

// Fields without a column in this grid are skipped, so one list can serve grids with different
// columns.
inline void esconderColunas(dataaware::TcxGridDBTableView* grade, const QStringList& campos)
{
    for (const QString& c : campos)
        if (auto* col = grade->GetColumnByFieldName(c))
            col->SetVisible(false);
}


} // namespace talvo::edoc::nativo
