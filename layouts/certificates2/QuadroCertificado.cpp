/*
 * Holds what the certificate layouts share around the printed page: the billing-method test, the
 * edible-product lookups, the date texts and the stamping of entry lots with the document's type
 * and number. Stamping runs through CarimboLotes, which opens a transaction at the first stamp
 * unless one is already active. A layout stamps while it prints and calls concluir at the end;
 * leaving earlier undoes the stamps of a transaction the object opened itself.
 */
#include "layouts/certificates2/QuadroCertificado.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "layouts/certificates2/JanelaCertificadoInspecao.h"
#include "platform/db/Database.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::layouts::certificados2 {

bool metodoC()
{
    // The match is exact, case included; a missing setting counts as the other method.
    const QVariant v = frame::ValorConfiguracao(QStringLiteral("calculo_faturamento"));
    return !v.isNull() && v.toString() == QLatin1String("METODO_C");
}

namespace {

// Returns the value of the first row. An empty result shows the error and aborts the run instead
// of returning a number that could pass for an answer.
int primeiroComestivel(db::Query& q)
{
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageDlg(QStringLiteral("Não há produtos para imprimir!"), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    return q.FieldByName(QStringLiteral("COMESTIVEL"))->AsInteger();
}

} // namespace

// A non-empty programa goes into the SQL right after SELECT exactly as given, so it must already
// be a complete SQL comment. NVL makes a product without the mark count as 0.
int comestivelDoPedido(int sequencialPedido, const QString& programa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        programa.isEmpty() ? QStringLiteral("SELECT DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ")
                           : QStringLiteral("SELECT %1 DISTINCT NVL(PROD.COMESTIVEL,0) COMESTIVEL ").arg(programa),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA NOTA "),
        QStringLiteral("     , TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM "),
        QStringLiteral("     , TALVO_VEN.PRODUTO PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO    = PROD.SEQUENCIAL_PRODUTO "),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO     = :SEQUENCIAL_PEDIDO"),
    });
    q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(sequencialPedido);
    return primeiroComestivel(q);
}

int comestivelDosPedidos(const QString& programa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT /*PRG#%1*/ DISTINCT NVL(PROD.COMESTIVEL, 0) COMESTIVEL ").arg(programa),
        QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA         NOTA,"),
        QStringLiteral("       TALVO_VEN.ITEM_SAIDA_PRODUTO ITEM,"),
        QStringLiteral("       TALVO_VEN.PRODUTO            PROD"),
        QStringLiteral(" WHERE NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA"),
        QStringLiteral("   AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO"),
        QStringLiteral("   AND NOTA.SEQUENCIAL_PEDIDO in (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE=0)"),
    });
    return primeiroComestivel(q);
}

// An unset field converts to 0 and so also gives "G".
QString tipoDocumento(const plugin::PrintForm& janela)
{
    return janela.field(QStringLiteral("VuvoduRadioGroup1")).toInt() == 0 ? QStringLiteral("G") : QStringLiteral("C");
}

// Only keeps its arguments; the database is not touched until the first stamp, so an object that
// never stamps opens no transaction.
CarimboLotes::CarimboLotes(plugin::PrintForm& janela, const QString& programa, bool noUpdate)
    : janela_(janela), programa_(programa), noUpdate_(noUpdate)
{
}

// Rolls back only a transaction this object started and did not conclude; one that was already
// active is left to its owner. A failing rollback is swallowed, since an exception leaving a
// destructor would end the program.
CarimboLotes::~CarimboLotes()
{
    if (propria_ && banco_ && banco_->InTransaction()) {
        try {
            banco_->Rollback();
        } catch (...) {
            // The run's own failure is the one the host must see.
        }
    }
}

void CarimboLotes::porLinha(int sequencialPedido, int sequencialProduto)
{
    // The last line also closes the parenthesis opened by FOR REG IN in executa, so a new
    // selection must end the same way.
    executa({QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
             QStringLiteral("               AND IP.SEQUENCIAL_PRODUTO = :SEQUENCIAL_PRODUTO)")},
            sequencialPedido, sequencialProduto, true);
}

void CarimboLotes::umaVez()
{
    executa({QStringLiteral("               AND IP.SEQUENCIAL_PEDIDO IN (select numero from talvo.clausula_in where chave = 0))")},
            0, 0, false);
}

// porPedido must agree with selecao: it tells whether the text contains the order and product
// parameters that are bound below.
void CarimboLotes::executa(const QStringList& selecao, int pedido, int produto, bool porPedido)
{
    // Done once per object, so all its stamps share one transaction. If one is already active,
    // propria_ stays false and neither concluir nor the destructor ends it.
    if (!banco_) {
        banco_ = &frame::Data_Base();
        if (!banco_->InTransaction()) {
            banco_->StartTransaction();
            propria_ = true;
        }
    }
    const QString tipo = tipoDocumento(janela_);
    const QString comentario = programa_.isEmpty() ? QString() : programa_ + u' ';
    // An anonymous block finds the lots of the selection and updates them one by one. The SIF
    // condition limits it to lots whose code equals that of the order's company.
    QStringList sql{
        QStringLiteral("BEGIN"),
        QStringLiteral("FOR REG IN (SELECT %1LE.ID_LOTE_ENTRADA").arg(comentario),
        QStringLiteral("              FROM TALVO_FIS.EMPRESA E,"),
        QStringLiteral("                   TALVO_VEN.PEDIDO P,"),
        QStringLiteral("                   TALVO_VEN.ITEM_PEDIDO IP,"),
        QStringLiteral("                   TALVO_VEN.ITEM_PEDIDO_LOTE IPL,"),
        QStringLiteral("                   TALVO_PCP.LOTE_ENTRADA LE"),
        QStringLiteral("             WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("               AND P.SEQUENCIAL_PEDIDO = IP.SEQUENCIAL_PEDIDO"),
        QStringLiteral("               AND IP.SEQUENCIAL_ITEM_PEDIDO = IPL.SEQUENCIAL_ITEM_PEDIDO"),
        QStringLiteral("               AND IPL.ID_ITEM_PEDIDO_LOTE = LE.ID_ITEM_PEDIDO_LOTE"),
        QStringLiteral("               AND TO_CHAR(E.SIF) = LE.CODIGO_SIF"),
    };
    sql << selecao;
    sql << QStringLiteral(" LOOP")
        << (noUpdate_ ? QStringLiteral("   UPDATE %1TALVO_PCP.LOTE_ENTRADA").arg(comentario)
                      : QStringLiteral("   UPDATE TALVO_PCP.LOTE_ENTRADA"))
        << QStringLiteral("      SET TIPO_DOCUMENTO = :TIPO_DOCUMENTO,")
        << QStringLiteral("          NUMERO_DOCUMENTO = :NUMERO_DOCUMENTO")
        << QStringLiteral("    WHERE ID_LOTE_ENTRADA = REG.ID_LOTE_ENTRADA;") << QStringLiteral(" END LOOP;")
        << QStringLiteral("END;");
    db::Query q;
    q.SetDatabase(banco_);
    q.SQL().setLines(sql);
    if (porPedido) {
        q.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO"))->SetAsInteger(pedido);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PRODUTO"))->SetAsInteger(produto);
    }
    q.ParamByName(QStringLiteral("TIPO_DOCUMENTO"))->SetAsString(tipo);
    // Read from the window at each stamp, so the certificate number must be set there before the
    // first one.
    q.ParamByName(QStringLiteral("NUMERO_DOCUMENTO"))->SetAsInteger(janela_.field(QStringLiteral("NumeroCertificado")).toInt());
    q.ExecSQL();
}

// Call it after the last stamp: banco_ stays set, so a later stamp would not open a new
// transaction. If the commit raises, propria_ is still true and the destructor attempts the
// rollback.
void CarimboLotes::concluir()
{
    if (propria_ && banco_ && banco_->InTransaction())
        banco_->Commit();
    propria_ = false;
}

QString diaData(const QDate& d)
{
    return QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
}

QString mesData(const QDate& d)
{
    return frame::MesExtenso(frame::DecompoeDataHora(QDateTime(d, QTime(0, 0))).Mes);
}

QString anoData(const QDate& d, bool quatroDigitos)
{
    // For 2005 this gives "2005" or "05"; the zero padding keeps the width fixed on the form.
    return quatroDigitos ? QStringLiteral("%1").arg(d.year(), 4, 10, QLatin1Char('0'))
                         : QStringLiteral("%1").arg(d.year() % 100, 2, 10, QLatin1Char('0'));
}

} // namespace talvo::layouts::certificados2
