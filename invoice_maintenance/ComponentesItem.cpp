/*
 * Builds the controls of the item windows and holds the rules they share for searches and natures
 * of operation. CamposItem binds each control to one data source, so an edit goes straight to the
 * item row. The free functions cover what follows an entry: F3 opens the search, a refused value
 * shows its message and aborts, and the customer's state decides which nature types are offered or
 * accepted.
 */
#include "invoice_maintenance/ComponentesItem.h"

#include "frame/U_Desktop.h"
#include "framework/C_PesquisaGlobal5.h"
#include "invoice_maintenance/Componentes.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"
#include "standalone_invoice/PesquisaNotaAvulsa.h"

#include <memory>

namespace talvo::invoice_maintenance {

void Pinta(QWidget* w, bool habilitado, const QColor& desligado)
{
    w->setEnabled(habilitado);
    standalone_invoice::CorFundo(w, habilitado ? frame::clWhite : desligado);
}

dataaware::TDBEdit* CamposItem::texto(QWidget* dono, const char* nome, const char* campo) const
{
    return campoTexto(dono, nome, fonte_, campo);
}

dataaware::TDBNumEdit* CamposItem::numero(QWidget* dono, const char* nome, const char* campo, int casas) const
{
    auto* e = campoNumero(dono, nome, fonte_, campo, casas);
    e->setFixedWidth(largura_);
    return e;
}

dataaware::TDBText* CamposItem::exibe(QWidget* dono, const char* nome, const char* campo) const
{
    auto* t = new dataaware::TDBText(dono);
    t->setObjectName(QString::fromLatin1(nome));
    t->SetDataSource(fonte_);
    t->SetDataField(QString::fromLatin1(campo));
    t->setStyleSheet(QStringLiteral("color: navy; font-weight: bold;"));
    return t;
}

dataaware::TcxDBRadioGroup* CamposItem::radio(QWidget* dono, const char* nome, const char* titulo, const char* campo,
                                              const QStringList& itens, const QStringList& valores) const
{
    auto* r = new dataaware::TcxDBRadioGroup(dono);
    r->setObjectName(QString::fromLatin1(nome));
    r->setTitle(QString::fromUtf8(titulo));
    r->SetItems(itens);
    r->SetValues(valores);
    r->SetColumns(2);
    r->SetDataSource(fonte_);
    r->SetDataField(QString::fromLatin1(campo));
    return r;
}

dataaware::TSpeedButton* CamposItem::pesquisa(QWidget* dono, const char* nome)
{
    auto* b = new dataaware::TSpeedButton(QString::fromLatin1(nome), QStringLiteral("..."), QStringLiteral("Pesquisa (F3)"),
                                          dono);
    b->setMaximumWidth(26);
    return b;
}

QLabel* CamposItem::rotulo(QWidget* dono, const char* texto)
{
    return new QLabel(QString::fromUtf8(texto), dono);
}

// The layout has no parent yet: the caller must install it in a window or in another layout, which
// then takes ownership.
QHBoxLayout* CamposItem::linha(std::initializer_list<QWidget*> ws, bool estica)
{
    auto* h = new QHBoxLayout;
    h->setSpacing(4);
    for (QWidget* w : ws)
        h->addWidget(w);
    if (estica)
        h->addStretch(1);
    return h;
}

void CamposItem::desliga(std::initializer_list<QWidget*> ws)
{
    for (QWidget* w : ws)
        Pinta(w, false, frame::clMenu);
}

void LigaF3(dataaware::TDBEdit* campo, dataaware::TSpeedButton* botao)
{
    // The button is captured by pointer, so it must live as long as the edit can receive keys. The
    // assignment replaces any key handler the edit had.
    campo->OnKeyDown = [botao](QObject*, ui::Word& Key, ui::TShiftState) {
        if (Key == ui::VK_F3 && botao->isEnabled())
            botao->Click();
    };
}

void RecusaCampo(QWidget* campo, const QString& texto)
{
    ui::MessageDlg(texto, ui::mtError, {ui::mbOK});
    // The focus has to move before Abort, which leaves by exception: nothing after it runs, in
    // this function or in its caller.
    campo->setFocus();
    ui::Abort();
}

QVariant Pesquisa5Vinculada(const QString& sql, const QVariantMap& parametros, int resultado, int campo, int operador)
{
    // Holds a window only when the shared one does not exist. It is freed on return, after the
    // chosen value has been copied out as a QVariant.
    std::unique_ptr<framework::TF_PesquisaGlobal5> propria;
    framework::TF_PesquisaGlobal5* janela = framework::F_PesquisaGlobal5;
    if (!janela) {
        propria = std::make_unique<framework::TF_PesquisaGlobal5>();
        janela = propria.get();
    }
    // The values are kept by name when the window rewrites the statement around them.
    janela->Query->Close();
    // The statement must be in place before the values, because the parameters looked up by name
    // come from its text.
    janela->Query->SQL().setLines({sql});
    for (auto it = parametros.begin(); it != parametros.end(); ++it)
        janela->Query->ParamByName(it.key())->SetValue(it.value());
    return janela->Open(sql, resultado, campo, operador, framework::pgWordSearch, QString());
}

QString ReabreUF(db::Query& Q_UF, const QVariant& sequencialNotaSaida)
{
    Q_UF.Close();
    Q_UF.ParamByName(QStringLiteral("SEQUENCIAL_NOTA_SAIDA"))->SetValue(sequencialNotaSaida);
    Q_UF.Open();
    return Q_UF.IsEmpty() ? QString() : Q_UF.FieldByName(QStringLiteral("uf_cliente_fornecedor"))->AsString();
}

// With the company in "SP", a customer in "SP" gives "DE", one in "EX" gives "EI" and one in "RJ"
// gives "FE". Equality is tested first, so it also wins over "EX".
QString TipoNaturezaExigido(const QString& ufEmpresa, const QString& ufCliente)
{
    if (ufEmpresa == ufCliente)
        return QStringLiteral("DE");
    return ufCliente == QLatin1String("EX") ? QStringLiteral("EI") : QStringLiteral("FE");
}

QString RecusaNaturezaOperacao(int validaCfop, const QString& tipo, const QString& ufEmpresa, const QString& ufCliente)
{
    if (validaCfop != 1)
        return {};
    if (ufEmpresa == ufCliente && tipo != QLatin1String("DE"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é de Dentro do Estado!");
    if (ufCliente == QLatin1String("EX") && tipo != QLatin1String("EI"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Exportação/Importação !");
    // "EX" is left out because the test above has already judged it. Without that condition a
    // correct "EI" for a customer abroad would be refused here for not being "FE".
    if (ufEmpresa != ufCliente && tipo != QLatin1String("FE") && ufCliente != QLatin1String("EX"))
        return QStringLiteral("Não pode utilizar esta Natureza de Operação, pois não é Fora do Estado!");
    return {};
}

QString SqlPesquisaNatureza(const QString& marca, const QString& tipo, const QString& tituloNome)
{
    // The .arg call binds to the second literal alone, so a percent sign in `marca` is never taken
    // for a placeholder.
    QString sql = QStringLiteral("SELECT ") + (marca.isEmpty() ? QString() : marca + u' ')
                + QStringLiteral("NOME \"%1\", CODIGO_NATUREZA_OPERACAO \"Código\"\n"
                                 "  FROM TALVO_MAT.NATUREZA_OPERACAO\n"
                                 " WHERE OPERACAO = 'S'\n")
                      .arg(tituloNome);
    // An empty type drops the filter and lists the outgoing natures of every type.
    if (!tipo.isEmpty())
        sql += QStringLiteral("   AND TIPO_NATUREZA = '%1'\n").arg(tipo);
    return sql + QStringLiteral(" ORDER BY NOME");
}

} // namespace talvo::invoice_maintenance
