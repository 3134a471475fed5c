/*
 * Supplies order numbers, writes an order's occurrence row, reads the connected user's order
 * rights and settles the order when return entry closes. Numbering is a chain: ProximoPedido asks
 * SequenciaPedido for a name, and a name from the parameters must pass NomeSequenciaValido before
 * the next value is taken. FechaPedidoDevolucao works through two local helpers, conta for counts
 * and executa for statements with mapped values. The functions share the frame::Data_Base()
 * connection and keep no state between calls.
 */
#include "invoicing/U_DevolucaoPedido.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QRegularExpression>

namespace talvo::invoicing {

// Each part starts with a letter and holds at most 30 characters, one plus up to 29 more.
// "SQ_Pedido" and "Talvo_Ven.SQ_Pedido" pass; "1SQ", "SQ PEDIDO", "a.b.c" and an empty name fail.
bool NomeSequenciaValido(const QString& nome)
{
    static const QRegularExpression plano(QStringLiteral("^[A-Za-z][A-Za-z0-9_$#]{0,29}(\\.[A-Za-z][A-Za-z0-9_$#]{0,29})?$"));
    return plano.match(nome).hasMatch();
}

QString SequenciaPedido(double empresa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral(" select /* PRG #5123 */ sq_pedido from talvo_ven.parametros "),
                      QStringLiteral("  where codigo_empresa = :codigo_empresa ")});
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresa);
    q.Open();
    // A missing parameter row and a blank column both end as an empty name, which selects the
    // default below. Trimming first lets a name padded with spaces pass the pattern.
    const QString nome = q.IsEmpty() ? QString() : q.Fields()[0]->AsString().trimmed();
    if (nome.isEmpty())
        return QStringLiteral("Talvo_Ven.SQ_Pedido");
    // The name is stored data and goes into the statement's text: only a plain name.
    if (!NomeSequenciaValido(nome)) {
        ui::MessageDlg(QStringLiteral("A sequência de pedidos informada nos parâmetros da empresa é inválida: ") + nome,
                       ui::mtError, {ui::mbOK});
        // Abort leaves by exception, so the return below is reached with a name that matched.
        ui::Abort();
    }
    return nome;
}

// Call it once per order and keep the result, because a value taken from a sequence is not given
// back. The double holds whole numbers exactly up to 2^53.
double ProximoPedido(double empresa)
{
    return double(frame::ProximoValorSequencia(SequenciaPedido(empresa)));
}

int GravaOcorrenciaPedido(double pedido, double empresa)
{
    db::Query c;
    c.SetDatabase(&frame::Data_Base());
    c.SQL().Add(QStringLiteral(" select /* PRG #5123 */ controla_numeracao_pedido from talvo.config_talvo"));
    c.Open();
    // A missing configuration row counts as 0. A value other than 1 goes back to the caller
    // unchanged, with nothing written.
    const int controla = c.IsEmpty() ? 0 : c.Fields()[0]->AsInteger();
    if (controla != 1)
        return controla;
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("begin"),
        QStringLiteral("  insert into talvo_ven.ocorrencia_pedido (id_ocorrencia_pedido, sequencial_pedido, codigo_empresa,"),
        QStringLiteral("    data_ult_alteracao, status_pedido, usuario_ult_alt_pedido, status_faturamento, DATA_PEDIDO)"),
        QStringLiteral("  values (:id_ocorrencia_pedido, :sequencial_pedido, :codigo_empresa, SysDate, 0,"),
        QStringLiteral("    :usuario_ult_alt_pedido, 0, SysDate);"),
        QStringLiteral("end;"),
    });
    // The row's key has its own sequence. It is drawn after the configuration test, so no value is
    // used up when no row is written.
    q.ParamByName(QStringLiteral("id_ocorrencia_pedido"))
        ->SetAsFloat(double(frame::ProximoValorSequencia(QStringLiteral("TALVO_VEN.SQ_OCORRENCIA_PEDIDO"))));
    q.ParamByName(QStringLiteral("sequencial_pedido"))->SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(empresa);
    q.ParamByName(QStringLiteral("usuario_ult_alt_pedido"))->SetAsString(frame::UsuarioBanco());
    q.ExecSQL();
    return controla;
}

PermissaoPedidos VerificaPermissaoPedidos()
{
    // The employee row of exactly this user: a LIKE on the name let "_" and "%" in a
    // user name take another user's rights.
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT /*PRG #5122*/ VISUALIZAR_PEDIDOS, ALTERAR_PEDIDOS FROM TALVO_RH.FUNCIONARIO"),
                      QStringLiteral(" WHERE USERNAME = :USUARIO")});
    q.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco());
    q.Open();
    PermissaoPedidos p;
    if (!q.IsEmpty()) {
        // Columns are read by position, so their order in the SELECT must match these two lines.
        p.visualizarPedidos = q.Fields()[0]->AsInteger();
        p.alterarPedidos = q.Fields()[1]->AsInteger();
    }
    return p;
}

namespace {

// Binds each map entry by name and runs the text once. The parameter type follows the type held in
// the QVariant, so each key must name a parameter of the statement.
void executa(const QStringList& sql, const QVariantMap& params)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines(sql);
    for (auto it = params.begin(); it != params.end(); ++it) {
        auto* p = q.ParamByName(it.key());
        // Text and dates are tested before null, so an empty plate or seal is still bound as text.
        // An untyped null, such as a missing region, reaches the null branch.
        if (it.value().typeId() == QMetaType::QString)
            p->SetAsString(it.value().toString());
        else if (it.value().typeId() == QMetaType::QDate)
            p->SetAsDateTime(it.value().toDate().startOfDay());
        else if (it.value().isNull()) {
            // An untyped null says nothing about its column, so it is given a numeric type before
            // being cleared.
            p->SetDataType(db::ftFloat);
            p->Clear();
        } else
            p->SetAsFloat(it.value().toDouble());
    }
    q.ExecSQL();
}

// Reads the first row without testing for one, so the text must be an aggregate such as COUNT,
// which returns a row even when nothing matches. Its parameter must be called :pedido.
double conta(const QString& sql, double pedido)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    q.ParamByName(QStringLiteral("pedido"))->SetAsFloat(pedido);
    q.Open();
    return q.Fields()[0]->AsFloat();
}

} // namespace

bool FechaPedidoDevolucao(const FechamentoPedidoDevolucao& f, double* romaneio)
{
    // Zeroed first so that the early returns also report that no load list was built.
    if (romaneio)
        *romaneio = 0;
    const QVariantMap chaves{{QStringLiteral("pedido"), f.pedido}, {QStringLiteral("id"), f.idDevolucao}};
    // Shared by both removal blocks and placed first in each, so rows that refer to the order go
    // before the order itself. Only the link to this return is deleted.
    const QString links = QStringLiteral("  DELETE FROM TALVO_VEN.DEVOLUCAO_PEDIDO_REFATURADO WHERE SEQUENCIAL_PEDIDO = :pedido"
                                         " AND ID_DEVOLUCAO_PEDIDO = :id;");
    if (conta(QStringLiteral("SELECT COUNT(1) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido"), f.pedido) == 0) {
        executa({QStringLiteral("BEGIN"), links,
                 QStringLiteral("  DELETE FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido;"), QStringLiteral("END;")},
                chaves);
    } else if (conta(QStringLiteral("SELECT COUNT(1) FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido "
                                    "AND NVL(VALOR_UNITARIO, 0) <= 0"),
                     f.pedido)
               > 0) {
        // NVL makes a missing price count as 0: prices 10 and NULL give a count of 1 and bring up
        // this question, while 10 and 5 give 0 and the order stays. An answer other than yes
        // returns before any deletion.
        if (ui::MessageDlg(QStringLiteral("Há produto(s) com valor unitário zerado! Se abandonar a tela seu pedido será "
                                          "excluído. Deseja continuar?"),
                           ui::mtConfirmation, {ui::mbYes, ui::mbNo})
            != ui::mrYes)
            return false;
        executa({QStringLiteral("BEGIN"), links,
                 QStringLiteral("  DELETE FROM TALVO_VEN.ITEM_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido;"),
                 QStringLiteral("  DELETE FROM TALVO_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido;"), QStringLiteral("END;")},
                chaves);
    }
    if (!f.efetivado)
        return true;
    // Taken before the insert because the same number keys the new row, marks the orders and is
    // returned.
    const double carga = double(frame::ProximoValorSequencia(QStringLiteral("Talvo_Ven.SQ_Romaneio")));
    executa({QStringLiteral("INSERT INTO Talvo_Ven.Romaneio (Sequencial_Romaneio, Codigo_Empresa, Data, Data_Saida,"),
             QStringLiteral("  Sequencial_Regiao_Venda, Usuario_visto, Observacoes, placa_veiculo, numero_lacre,"),
             QStringLiteral("  sequencial_transportadora, liberado)"),
             QStringLiteral("VALUES (:romaneio, :empresa, SYSDATE, :saida, :regiao, USER, :observacoes, :placa, :lacre,"),
             QStringLiteral("  :transportadora, 1)")},
            {{QStringLiteral("romaneio"), carga},
             {QStringLiteral("empresa"), f.empresa},
             {QStringLiteral("saida"), f.dataEmissao},
             {QStringLiteral("regiao"), f.sequencialRegiaoVenda.isNull() ? QVariant() : QVariant(f.sequencialRegiaoVenda.toDouble())},
             {QStringLiteral("observacoes"), f.observacoesRomaneio},
             {QStringLiteral("placa"), f.placaVeiculo},
             {QStringLiteral("lacre"), f.numeroLacre},
             {QStringLiteral("transportadora"), f.sequencialTransportadora}});
    // The orders come from the key table, not from f.pedido. VerificaPedidoDevolucao puts each
    // order it accepts under key 0, so one load list can cover several.
    executa({QStringLiteral("UPDATE TALVO_VEN.PEDIDO SET ORDEM_CARREGAMENTO = 0, SEQUENCIAL_ROMANEIO = :romaneio"),
             QStringLiteral(" WHERE SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 0)")},
            {{QStringLiteral("romaneio"), carga}});
    if (romaneio)
        *romaneio = carga;
    return true;
}

} // namespace talvo::invoicing
