#pragma once
// What the title editor's units share: the colours of enabled and locked fields, an edit
// and its search button enabled together, a named query, a one-row look-up and a text from UTF-8.

#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/DBControls.h"
#include "platform/db/Query.h"

#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <utility>

namespace talvo::finance::paginas_titulo {

inline const QColor clWindow(Qt::white);
inline const QColor clBtnFace(240, 240, 240);
inline const QColor clMenu(240, 240, 240);

inline void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    w->setPalette(p);
}

// An edit and its search button, enabled together; the edit white or grey.
inline void habilita(dataaware::TDBEdit* e, QWidget* botao, bool on, const QColor& desligado = clBtnFace)
{
    e->setEnabled(on);
    e->SetReadOnly(!on);
    pinta(e, on ? clWindow : desligado);
    if (botao)
        botao->setEnabled(on);
}

// A query the window owns, found by its name.
inline db::Query* consulta(QObject* dono, const char* nome, const QStringList& sql)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    return q;
}

// A one-row look-up: the first column, null without a row.
inline QVariant le(const QStringList& sql, const QList<std::pair<QString, QVariant>>& params)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    for (const auto& [nome, valor] : params)
        q.ParamByName(nome)->SetValue(valor);
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

inline QString texto(const char* s)
{
    return QString::fromUtf8(s);
}

} // namespace talvo::finance::paginas_titulo
