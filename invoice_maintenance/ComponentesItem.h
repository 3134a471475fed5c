#pragma once
// What the item windows of the invoice detail window build alike: their bound fields,
// search buttons and labels, the colours of switched edits, F3 on a code field, the
// refusal that sends the focus back, and the nature-of-operation rule by states.

#include "platform/dataaware/DBControls.h"
#include "platform/dataaware/DBExtraControls.h"
#include "platform/dataaware/DataSource.h"
#include "platform/db/Query.h"

#include <QColor>
#include <QHBoxLayout>
#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>

namespace talvo::invoice_maintenance {

// The Windows colours behind a switched-off edit.
inline const QColor clInactiveBorder{244, 247, 252};
inline const QColor clBtnFace{240, 240, 240};

// Enabled edits are white, disabled ones take the colour the rule gives.
void Pinta(QWidget* w, bool habilitado, const QColor& desligado);

// The controls of an item window bound to the detail window's item source.
class CamposItem {
public:
    CamposItem(dataaware::DataSource* fonte, int largura) : fonte_(fonte), largura_(largura) {}

    dataaware::TDBEdit* texto(QWidget* dono, const char* nome, const char* campo) const;
    dataaware::TDBNumEdit* numero(QWidget* dono, const char* nome, const char* campo, int casas) const;
    dataaware::TDBText* exibe(QWidget* dono, const char* nome, const char* campo) const;
    dataaware::TcxDBRadioGroup* radio(QWidget* dono, const char* nome, const char* titulo, const char* campo,
                                      const QStringList& itens, const QStringList& valores) const;
    static dataaware::TSpeedButton* pesquisa(QWidget* dono, const char* nome);
    static QLabel* rotulo(QWidget* dono, const char* texto);
    static QHBoxLayout* linha(std::initializer_list<QWidget*> ws, bool estica = true);
    static void desliga(std::initializer_list<QWidget*> ws);

private:
    dataaware::DataSource* fonte_;
    int largura_;
};

// F3 in the code field clicks its search button (when the button can be clicked).
void LigaF3(dataaware::TDBEdit* campo, dataaware::TSpeedButton* botao);

// The error message, the focus back on the field and the silent abort.
[[noreturn]] void RecusaCampo(QWidget* campo, const QString& texto);

// The fifth-generation search over a statement with bound values (the values stay
// bound through the window's own searches); Null when cancelled.
QVariant Pesquisa5Vinculada(const QString& sql, const QVariantMap& parametros, int resultado, int campo, int operador);

// The state of the invoice's customer or supplier through the detail window's (or the
// item window's own) Q_UF, opened again for the invoice.
QString ReabreUF(db::Query& Q_UF, const QVariant& sequencialNotaSaida);

// The nature type the states ask for: "DE" inside the company's state, "EI" for a
// customer in "EX", "FE" otherwise.
QString TipoNaturezaExigido(const QString& ufEmpresa, const QString& ufCliente);
// The refusal of a nature of type `tipo` when the invoice checks natures by states
// (`validaCfop` 1); empty when accepted. The tests run in the system's order.
QString RecusaNaturezaOperacao(int validaCfop, const QString& tipo, const QString& ufEmpresa, const QString& ufCliente);
// The list of the natures of outgoing operations ('S') by name, of type `tipo` unless it
// is empty; `marca` is the program comment, `tituloNome` the title of NOME.
QString SqlPesquisaNatureza(const QString& marca, const QString& tipo, const QString& tituloNome);

} // namespace talvo::invoice_maintenance
