#pragma once
// Small services the units of the payable title editor share.

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBControls.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Keys.h"

#include <QVariantMap>

namespace talvo::finance::payables::apoio {

// The box with the text, then a silent abort of the step.
[[noreturn]] inline void recusa(const QString& texto, ui::MsgDlgType tipo = ui::mtError)
{
    ui::MessageDlg(texto, tipo, {ui::mbOK});
    throw ui::SilentAbort();
}

// Focus for a control the user can reach.
inline void focaSePuder(QWidget* w)
{
    if (w->isEnabled() && w->isVisible())
        w->setFocus(Qt::OtherFocusReason);
}

// One column of a row found by its key, without an extra condition.
inline QVariant buscaCampo(const QString& tabela, const QString& coluna, const QString& campoChave, const QVariant& chave)
{
    return frame::BuscaCampoTabela(tabela, coluna, campoChave, QString(), chave);
}

// The first column of the first row of a statement; invalid when there is no row.
inline QVariant valorConsulta(const QString& sql, const QVariantMap& parametros = {})
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        q.ParamByName(it.key())->SetValue(it.value());
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

// A query of the window on Data_Base, named as its component.
inline db::Query* novaConsulta(QObject* dono, const char* nome, const QStringList& sql, bool cache = false)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromLatin1(nome));
    q->SetDatabase(&frame::Data_Base());
    q->SQL().setLines(sql);
    q->SetCachedUpdates(cache);
    return q;
}

inline bool configuracao(const char* nome, const char* valor)
{
    return frame::ValorConfiguracao(QString::fromLatin1(nome)).toString() == QLatin1String(valor);
}

inline bool editando(const db::DataSet* d)
{
    return d && (d->State() == db::dsEdit || d->State() == db::dsInsert);
}

// F3 in an edit presses its look-up button while the button is enabled.
inline void f3(ui::KeyEvents& edit, dataaware::TSpeedButton* botao)
{
    edit.OnKeyDown = [botao](QObject*, ui::Word& key, ui::TShiftState) {
        if (key == 114 && botao->isEnabled())
            botao->Click();
    };
}

// A field shown and never typed into.
inline dataaware::TDBEdit* texto(QWidget* dono, const char* nome, dataaware::DataSource* ds, const char* campo)
{
    auto* e = new dataaware::TDBEdit(dono);
    e->setObjectName(QString::fromUtf8(nome));
    e->SetDataSource(ds);
    e->SetDataField(QString::fromUtf8(campo));
    e->SetReadOnly(true);
    e->setFocusPolicy(Qt::NoFocus);
    return e;
}

} // namespace talvo::finance::payables::apoio
