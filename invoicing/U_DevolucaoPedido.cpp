#include "invoicing/U_DevolucaoPedido.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QRegularExpression>

namespace talvo::invoicing {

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
    const QString nome = q.IsEmpty() ? QString() : q.Fields()[0]->AsString().trimmed();
    if (nome.isEmpty())
        return QStringLiteral("Talvo_Ven.SQ_Pedido");
    // The name is stored data and goes into the statement's text: only a plain name.
    if (!NomeSequenciaValido(nome)) {
        ui::MessageDlg(QStringLiteral("A sequência de pedidos informada nos parâmetros da empresa é inválida: ") + nome,
                       ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    return nome;
}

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
        p.visualizarPedidos = q.Fields()[0]->AsInteger();
        p.alterarPedidos = q.Fields()[1]->AsInteger();
    }
    return p;
}

} // namespace talvo::invoicing
