/*
 * Holds the services the document windows share: requests to the manager over its web paths, and
 * reads and writes on the main database or a point-of-sale one. Manager calls follow one path:
 * build the address, get the reply, let validaException raise on an error text, then pick the
 * answer out of the reply. Database functions take an optional connection and fall back to the
 * shared one, while the point-of-sale ones go through conexaoPDV. Many writes run in emTransacao,
 * which joins a transaction the caller already holds, so they can be combined into larger units of
 * work.
 */
#include "edoc/U_eDocServicos.h"
#include "edoc/GanchoBiblioteca.h"

#include "frame/U_DataModule_Library.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Dialogs.h"

#include <QColor>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QStandardItemModel>

namespace talvo::edoc {

using framework::CodificaURL;

namespace {

// Runs `trabalho` committed on its own, or inside the transaction the caller holds.
void emTransacao(db::Database& banco, const std::function<void()>& trabalho)
{
    // With a transaction already open, the work joins it: nothing is committed here, and an
    // exception travels up to the caller, who owns the rollback.
    if (banco.InTransaction()) {
        trabalho();
        return;
    }
    banco.StartTransaction();
    try {
        trabalho();
    } catch (...) {
        // The rollback comes before the rethrow, so the connection is out of the transaction by
        // the time the caller handles the error.
        banco.Rollback();
        throw;
    }
    banco.Commit();
}

const QString kProblemasModo = QStringLiteral("Problemas ao alterar Modo!\r");

} // namespace

TStatusNFCe ValidarStatusNFeParametros(const QString& retorno, const TStatusNFCe& anterior)
{
    // Starts from the previous status, so a mode text that matches no branch below leaves Modo as
    // it was.
    TStatusNFCe st = anterior;
    QString s = retorno;
    // Line breaks become blanks, so the reply is cut as one line.
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s = s.trimmed();
    // The reply is consumed from left to right: each cut works on what the one before left over.
    // The steps must therefore stay in the order of the labels, AMBIENTE, MODOATUAL, SCAN, NORMAL.
    s = textoDepois(s, QStringLiteral("AMBIENTE="));
    st.Ambiente = textoLimpo(textoAte(s, QStringLiteral("MODOATUAL")));
    s = textoDepois(s, QStringLiteral("MODOATUAL="));
    const QString modo = textoLimpo(textoAte(s, QStringLiteral("SCAN=")));
    // The comparison is case-sensitive. Two pairs share a number: "FSDA" and "FS" give 1, "SVCAN"
    // and "EPEC" give 4.
    if (modo == QLatin1String("Normal"))
        st.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        st.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        st.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        st.Modo = 3;
    else if (modo == QLatin1String("SVCAN") || modo == QLatin1String("EPEC"))
        st.Modo = 4;
    else if (modo == QLatin1String("SVCRS"))
        st.Modo = 5;
    s = textoDepois(s, QStringLiteral("SCAN="), 12);
    st.SitScan = textoLimpo(textoAte(s, QStringLiteral("NORMAL=")));
    s = textoDepois(s, QStringLiteral("NORMAL="), 12);
    st.SitSefaz = textoLimpo(textoAte(s, QStringLiteral("[Estatística]")));
    return st;
}

bool verificaParalisacaoSefaz(const QString& retorno, const std::function<void(const QString&)>& log)
{
    // The word is searched without regard to case, and one of the two codes must also occur in the
    // reply. The word alone returns false.
    const bool paralisado = retorno.toUpper().contains(QStringLiteral("PARALISADO"));
    const bool momentaneo = paralisado && retorno.contains(QStringLiteral("108"));
    const bool semPrevisao = paralisado && retorno.contains(QStringLiteral("109"));
    // The log is optional and does not affect the result. When both codes occur, the momentary
    // message is the one written.
    if (log) {
        if (momentaneo)
            log(QStringLiteral("SEFAZ: Serviço paralizado Momentaneamente"));
        else if (semPrevisao)
            log(QStringLiteral("SEFAZ: Serviço paralizado sem Previsão"));
    }
    return momentaneo || semPrevisao;
}

QString modoManagerNFCe(const QString& modo)
{
    // Translates the stored emission type into the value the manager's NFC-e path takes: "1" stays
    // "1", "5" becomes "FSDA" and "9" becomes "10". Any other value gives an empty string.
    if (modo == QLatin1String("1"))
        return QStringLiteral("1");
    if (modo == QLatin1String("5"))
        return QStringLiteral("FSDA");
    if (modo == QLatin1String("9"))
        return QStringLiteral("10");
    return {};
}

QString textoCertificadoVencido(const QString& retorno)
{
    // The position is found in an upper-case copy but the text is cut from the original, so the
    // manager's own spelling is shown. The phrase takes 22 of the 43 characters, which leaves 21
    // for what follows it.
    const int p = retorno.toUpper().indexOf(QStringLiteral("CERTIFICADO VENCIDO EM"));
    return p < 0 ? QString() : QStringLiteral("Atenção! ") + retorno.mid(p, 43);
}

QString ConsultarStatusNFeParametros(ManagerEdoc& manager, const std::function<void(const QString&)>& vencido)
{
    const QString retorno = manager.get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
    // The expired certificate is looked for before validaException, so it reaches the callback as
    // a warning instead of being raised as an error. An empty result therefore means that there is
    // no status to read, and callers should test for it before parsing.
    const QString aviso = textoCertificadoVencido(retorno);
    if (!aviso.isEmpty()) {
        if (vencido)
            vencido(aviso);
        return {};
    }
    manager.validaException(retorno);
    return retorno;
}

bool verificarManagerAtivoNFCe(ManagerEdoc& manager)
{
    // An error text in the reply counts as not active. An exception raised by the request itself
    // is not caught here and reaches the caller.
    return !ManagerEdoc::validaExceptionSemRetornarExcecao(manager.get(QStringLiteral("/ManagerAPIWeb/nfce/modo")));
}

QString ConsultaFormaEmissaoNFCE(ManagerEdoc& manager)
{
    // The reply is returned raw, without validaException, so the caller has to tell an error text
    // from a configuration. The NF-e version below works the same way.
    return manager.get(QStringLiteral("/ManagerAPIWeb/nfce/modo?GetConfig=1"));
}

QString ConsultaFormaEmissaoNFE(ManagerEdoc& manager)
{
    return manager.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?GetConfig=1"));
}

ResultadoModo SetarModoManagerNFCe(ManagerEdoc& manager, const QString& modo)
{
    try {
        // The mode is translated by modoManagerNFCe before it is sent. Failures do not leave this
        // function: they come back as false with a text that starts with the common prefix.
        manager.validaException(
            manager.get(QStringLiteral("/ManagerAPIWeb/nfce/modo?modo=") + CodificaURL(modoManagerNFCe(modo))));
        return {true, {}};
    } catch (const ErroManager& e) {
        return {false, kProblemasModo + e.texto()};
    } catch (const std::exception& e) {
        return {false, kProblemasModo + QString::fromUtf8(e.what())};
    }
}

ResultadoModo AlterarModoNFeParametros(ManagerEdoc& manager, const QString& modo)
{
    // No mode chosen counts as success with an empty message, and no request is made.
    if (modo.isEmpty())
        return {true, {}};
    // The manager is sent the name without the hyphen, while the messages below keep the one the
    // user chose: "FS-DA" goes out as "FSDA" and is reported as "Contingência FS-DA".
    const QString enviado = modo == QLatin1String("FS-DA") ? QStringLiteral("FSDA") : modo;
    try {
        manager.validaException(manager.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?Modo=") + CodificaURL(enviado)));
    } catch (const ErroManager& e) {
        return {false, kProblemasModo + e.texto()};
    } catch (const std::exception& e) {
        return {false, kProblemasModo + QString::fromUtf8(e.what())};
    }
    // Normal mode is recognised in any letter case. Every other mode is reported as a contingency,
    // with a carriage return at the end of the message.
    if (modo.toUpper() == QLatin1String("NORMAL"))
        return {true, QStringLiteral("Modo de Emissão alterado com sucesso para ") + modo};
    return {true, QStringLiteral("Modo de Emissão alterado com sucesso para Contingência ") + modo + u'\r'};
}

ModoCTe retornaModoCTe(ManagerEdoc& manager)
{
    const QString retorno = manager.get(QStringLiteral("/ManagerAPIWeb/cte/modo?getconfig"));
    // Errors are raised before the text is examined, because an error reply would otherwise lack
    // the FSDA marker and be taken for normal mode.
    manager.validaException(retorno);
    const QString alto = retorno.toUpper();
    // Anything but FSDA is normal operation, and the environment is then left empty.
    if (!alto.contains(QStringLiteral("MODOOPERACAO=FSDA")))
        return {QStringLiteral("NORMAL"), {}};
    const int p = alto.indexOf(QStringLiteral("AMBIENTE="));
    // "AMBIENTE=" is nine characters long, so p + 9 is the character right after the equals sign.
    // "AMBIENTE=2" gives "2", Homologação; any other character, or a missing label, gives
    // Produção.
    const QString digito = p < 0 ? QString() : alto.mid(p + 9, 1);
    return {QStringLiteral("CONTINGENCIA"),
            digito == QLatin1String("2") ? QStringLiteral("Homologação") : QStringLiteral("Produção")};
}

QString caminhoVencimentoCertificado(const QString& tipo, const ParametrosCertificado& p)
{
    // The parameters go encoded: a group or city with '&' or blanks would change the query.
    QString caminho = QStringLiteral("/ManagerAPIWeb/") + tipo + QStringLiteral("/modo?GETVENCIMENTOCERTIFICADO");
    // The city is sent for "nfse" alone. For "nfe" the path is
    // /ManagerAPIWeb/nfe/modo?GETVENCIMENTOCERTIFICADO followed directly by the group and the
    // CNPJ.
    if (tipo == QLatin1String("nfse"))
        caminho += QStringLiteral("&nomecidade=") + CodificaURL(p.cidade);
    return caminho + QStringLiteral("&Grupo=") + CodificaURL(p.edoc_grupo) + QStringLiteral("&CNPJ=")
         + CodificaURL(p.cnpj);
}

QString avisoDiasCertificado(int dias, int limite)
{
    // The tests run from the most urgent to the least. With a limit of 50, -1 is expired, 0 is due
    // today, 49 gives the countdown and 50 gives no text. The two first cases do not depend on the
    // limit.
    if (dias < 0)
        return QStringLiteral("O Certificado Digital expirou!");
    if (dias == 0)
        return QStringLiteral("O Certificado Digital Vence Hoje!");
    if (dias < limite)
        return QStringLiteral("Faltam ") + QString::number(dias) + QStringLiteral(" Dia(s) para vencer o Certificado Digital!");
    return {};
}

AvisoCertificado VerificaVencimentoCertificado(ManagerEdoc& manager, const QString& tipo,
                                               const ParametrosCertificado& p, const QDate& hoje)
{
    AvisoCertificado aviso;
    try {
        // Without a configured number of days the warning starts below 50. A stored 0 is kept as
        // 0, which leaves just the messages for today and for an expired certificate.
        const int limite = p.qtd_dias_notificacao.isNull() || !p.qtd_dias_notificacao.isValid()
                               ? 50
                               : p.qtd_dias_notificacao.toInt();
        QString retorno;
        // The inner try separates a failed request from a bad answer: the first fills
        // falhaComunicacao and returns, while everything after it ends up in erro.
        try {
            retorno = manager.get(caminhoVencimentoCertificado(tipo, p)).trimmed();
        } catch (const std::exception& e) {
            // An unreachable manager is told once, by the communication panel, not by a box.
            aviso.falhaComunicacao = QString::fromUtf8(e.what());
            return aviso;
        }
        manager.validaException(retorno);
        // An empty reply is reported as information and not as an error. The date stays empty and
        // is not marked red.
        if (retorno.isEmpty()) {
            aviso.info = QStringLiteral("Data de Validade do Certificado não encontrada!");
            return aviso;
        }
        // The whole reply must match this format. Any other text that validaException let pass is
        // raised here and ends as the "not found" message with the reply quoted in it.
        const QDateTime vencimento = QDateTime::fromString(retorno, QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        if (!vencimento.isValid())
            throw ErroManager(QStringLiteral("'") + retorno + QStringLiteral("' não é uma data válida"));
        aviso.data = retorno;
        // Whole calendar days are counted and the time of day is ignored: a certificate that
        // expires later today gives 0, and one that expired yesterday gives -1.
        const int dias = static_cast<int>(hoje.daysTo(vencimento.date()));
        aviso.info = avisoDiasCertificado(dias, limite);
        // The date turns red exactly when there is a warning text, so the colour and the message
        // cannot disagree.
        aviso.dataVermelha = !aviso.info.isEmpty();
    } catch (const ErroManager& e) {
        aviso.erro = QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no "
                                    "Manager eDoc!\r")
                   + e.texto();
    } catch (const std::exception& e) {
        aviso.erro = QStringLiteral("Não foi possível localizar o certificado digital. Favor verifique o cadastro no "
                                    "Manager eDoc!\r")
                   + QString::fromUtf8(e.what());
    }
    return aviso;
}

QString mensagemDataFaturamento(const QVariant& situacao, const QString& dataFaturamento, const QString& dataSaida)
{
    // The situation of the invoicing date is judged before the two dates are compared. A missing
    // row, Null and blanks are all treated like "P", not opened.
    const QString s = situacao.isValid() && !situacao.isNull() ? situacao.toString().trimmed() : QString();
    if (s.isEmpty() || s == QLatin1String("P"))
        return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida não foi aberta! ");
    if (s == QLatin1String("F"))
        return QStringLiteral("Operação não permitida! A Data de Faturamento escolhida está Fechada! ");
    // Ten characters are the dd/MM/yyyy part, so a time after it does not disturb the comparison.
    const QDate faturamento = QDate::fromString(dataFaturamento.left(10), QStringLiteral("dd/MM/yyyy"));
    const QDate saida = QDate::fromString(dataSaida.left(10), QStringLiteral("dd/MM/yyyy"));
    if (saida < faturamento)
        return QStringLiteral("Operação não permitida! A nota selecionada não pertence a mesma data de faturamento "
                              "escolhida na tela principal! (Data Saída Nota: ")
             + dataSaida + QStringLiteral(" Data de Faturamento: ") + dataFaturamento + u')';
    // A later outgoing date has its own text, without the "not permitted" wording. Equal dates
    // give an empty string, which means there is nothing to report.
    if (saida > faturamento)
        return QStringLiteral("A Data Movimento ") + dataSaida + QStringLiteral(" maior que a Data do Faturamento ")
             + dataFaturamento;
    return {};
}

QString validaDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, double codigoEmpresa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT situacao FROM TALVO_FIS.CONTROLE_DATA_FATURAMENTO"),
                      QStringLiteral(" WHERE data_faturamento = :data AND codigo_empresa = :empresa")});
    // The date is bound at midnight and compared for equality, so it matches control rows stored
    // without a time.
    q.ParamByName(QStringLiteral("data"))
        ->SetAsDateTime(QDateTime(QDate::fromString(dataFaturamento.left(10), QStringLiteral("dd/MM/yyyy")), QTime(0, 0)));
    q.ParamByName(QStringLiteral("empresa"))->SetAsFloat(codigoEmpresa);
    q.Open();
    // No row is passed on as an invalid value, which mensagemDataFaturamento reports as a date
    // that was not opened.
    return mensagemDataFaturamento(q.Eof() ? QVariant() : q.Fields()[0]->Value(), dataFaturamento, dataSaida);
}

bool notaTecnicaVigente(const QDate& vigencia, const QDate& dataServidor)
{
    // The lower bound is strict because dataVigenciaNotaTecnica answers exactly 01/01/2021 when
    // the MDF-e is not found, and that must not count as in force. A null date sorts below it and
    // is also refused. The day the note takes effect already counts.
    return vigencia > QDate(2021, 1, 1) && vigencia <= dataServidor;
}



db::Database& conexaoPDV(TTipoConexao tipo, db::Database* pdv)
{
    // With tcBDE the shared connection is used and `pdv` is ignored, even when given. The other
    // types need the pointer and raise without it, so callers get a usable reference or an
    // exception.
    if (tipo == TTipoConexao::tcBDE)
        return frame::Data_Base();
    if (!pdv)
        throw ErroManager(QStringLiteral("Conexão do PDV não informada!"));
    return *pdv;
}

void AtualizarTipoEmissaoPDVs(const QString& tipoEmissao, TTipoConexao tipoConexao, double codigoEmpresa,
                              const QString& motivoContingencia, const QDateTime& dataContingencia, db::Database* pdv)
{
    db::Database& banco = conexaoPDV(tipoConexao, pdv);
    db::Query q;
    q.SetDatabase(&banco);
    // Changes all active points of sale of the company in one statement, not just the one where
    // the change was made.
    q.SQL().setLines({QStringLiteral("UPDATE TALVO_PDV.PDV SET TIPO_EMISSAO = :tipo, CONTINGENCIA_MOTIVO = :motivo,"),
                      QStringLiteral("       CONTINGENCIA_DATA = TALVO_PDV.FORMAT_DATE_PDV(:data)"),
                      QStringLiteral(" WHERE CODIGO_EMPRESA = :empresa AND ATIVO = 1")});
    q.ParamByName(QStringLiteral("tipo"))->SetAsString(tipoEmissao);
    q.ParamByName(QStringLiteral("motivo"))->SetAsString(motivoContingencia);
    // The point of sale keeps the date as the station writes it, read back by its function.
    if (dataContingencia.isValid())
        q.ParamByName(QStringLiteral("data"))->SetAsString(dataContingencia.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    else
        q.ParamByName(QStringLiteral("data"))->Clear();
    q.ParamByName(QStringLiteral("empresa"))->SetAsFloat(codigoEmpresa);
    emTransacao(banco, [&] { q.ExecSQL(); });
}

void InserirLogTipoEmissao(double sequencialPDV, double tipoEmissao, double idUsuario, double codigoEmpresa,
                           const QString& motivo, const QString& usuario, const QString& contingenciaForma,
                           TTipoConexao tipoConexao, db::Database* pdv)
{
    db::Database& banco = conexaoPDV(tipoConexao, pdv);
    db::Query q;
    q.SetDatabase(&banco);
    // One statement writes a log row for each active online point of sale of the company. The
    // originating one keeps the reason as given; the others get a prefix naming it, cut to 256
    // characters. The log date is read from the point of sale, so AtualizarTipoEmissaoPDVs has to
    // run first for its contingency date to appear here.
    q.SQL().setLines(
        {QStringLiteral("INSERT INTO TALVO_PDV.PDV_LOG_TIPO_EMISSAO (ID_PDV_LOG_TIPO_EMISSAO, SEQUENCIAL_PDV, DATA, MOTIVO,"),
         QStringLiteral("       TIPO_EMISSAO, USUARIO, ID_USUARIO, CONTINGENCIA_FORMA)"),
         QStringLiteral("SELECT TALVO_PDV.SQ_PDV_LOG_TIPO_EMISSAO.NEXTVAL, P.SEQUENCIAL_PDV, NVL(P.CONTINGENCIA_DATA, SYSDATE),"),
         QStringLiteral("       CASE WHEN P.SEQUENCIAL_PDV = :pdv THEN :motivo"),
         QStringLiteral("            ELSE SUBSTR(:prefixo || :motivo, 1, 256) END,"),
         QStringLiteral("       :tipo, :usuario, :id_usuario, :forma"),
         QStringLiteral("  FROM TALVO_PDV.PDV P"),
         QStringLiteral(" WHERE P.CODIGO_EMPRESA = :empresa AND P.ATIVO = 1 AND P.MODO_INTEGRACAO = 'ONLINE'")});
    q.ParamByName(QStringLiteral("pdv"))->SetAsFloat(sequencialPDV);
    q.ParamByName(QStringLiteral("motivo"))->SetAsString(motivo);
    q.ParamByName(QStringLiteral("prefixo"))
        ->SetAsString(QStringLiteral("Tipo Emissão Alterado pelo PDV:  ") + QString::number(sequencialPDV, 'f', 0)
                      + QStringLiteral(" Motivo: "));
    q.ParamByName(QStringLiteral("tipo"))->SetAsFloat(tipoEmissao);
    q.ParamByName(QStringLiteral("usuario"))->SetAsString(usuario);
    q.ParamByName(QStringLiteral("id_usuario"))->SetAsFloat(idUsuario);
    q.ParamByName(QStringLiteral("forma"))->SetAsString(contingenciaForma);
    q.ParamByName(QStringLiteral("empresa"))->SetAsFloat(codigoEmpresa);
    emTransacao(banco, [&] { q.ExecSQL(); });
}

void liberaICMSSTRetido(const QString& sequencialNotaSaida, db::Database* informado)
{
    db::Database& banco = informado ? *informado : frame::Data_Base();
    // The number arrives as text, and text that is not a number becomes 0.
    const double nota = sequencialNotaSaida.trimmed().toDouble();
    db::Query usados;
    usados.SetDatabase(&banco);
    // Lists the incoming items this outgoing note drew from, with the quantity received. It reads
    // the note's control rows, so this function must run before excluiControleICMSSTRetido deletes
    // them.
    usados.SQL().setLines({QStringLiteral("SELECT C.SEQUENCIAL_NOTA_ENTRADA, C.CODIGO_MATERIAL, I.QUANTIDADE"),
                           QStringLiteral("  FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO C, TALVO_MAT.ITEM_ENTRADA I"),
                           QStringLiteral(" WHERE C.SEQUENCIAL_NOTA_SAIDA = :nota"),
                           QStringLiteral("   AND I.SEQUENCIAL_NOTA_ENTRADA = C.SEQUENCIAL_NOTA_ENTRADA"),
                           QStringLiteral("   AND I.CODIGO_MATERIAL = C.CODIGO_MATERIAL"),
                           QStringLiteral(" ORDER BY C.ID_CONTROLE_ICMSST_RETIDO")});
    usados.ParamByName(QStringLiteral("nota"))->SetAsFloat(nota);
    usados.Open();
    // Leaves before a transaction is opened when the note used nothing.
    if (usados.Eof() || usados.Fields()[0]->AsFloat() == 0)
        return;
    emTransacao(banco, [&] {
        for (; !usados.Eof(); usados.Next()) {
            db::Query outros;
            outros.SetDatabase(&banco);
            outros.SQL().setLines({QStringLiteral("SELECT ID_CONTROLE_ICMSST_RETIDO, NVL(UNIDADES_UTILIZADAS, 0)"),
                                   QStringLiteral("  FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO"),
                                   QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :entrada AND CODIGO_MATERIAL = :material"),
                                   QStringLiteral("   AND SEQUENCIAL_NOTA_SAIDA <> :nota"),
                                   QStringLiteral(" ORDER BY ID_CONTROLE_ICMSST_RETIDO")});
            outros.ParamByName(QStringLiteral("entrada"))->SetAsFloat(usados.Fields()[0]->AsFloat());
            outros.ParamByName(QStringLiteral("material"))->SetAsFloat(usados.Fields()[1]->AsFloat());
            outros.ParamByName(QStringLiteral("nota"))->SetAsFloat(nota);
            outros.Open();
            // If no other outgoing note drew from the same incoming item, there is no row here to
            // carry the balance and the item is skipped.
            if (outros.Eof())
                continue;
            // The query is sorted by id, so this is the oldest id among the other notes' rows. It
            // is kept before the loop moves the cursor on, because the balance is written to it.
            const double primeiro = outros.Fields()[0]->AsFloat();
            double utilizadas = 0;
            for (; !outros.Eof(); outros.Next())
                utilizadas += outros.Fields()[1]->AsFloat();
            // The balance is worked out again from the quantity received, not added to the stored
            // one. With 100 received and other notes using 30 and 45, the row gets 25, and a
            // second run writes 25 again. When the others used 100 or more, nothing is written.
            const double restante = usados.Fields()[2]->AsFloat() - utilizadas;
            if (restante <= 0)
                continue;
            db::Query grava;
            grava.SetDatabase(&banco);
            grava.SQL().setLines({QStringLiteral("UPDATE TALVO_VEN.CONTROLE_ICMSST_RETIDO SET UNIDADES_DISPONIVEIS = :restante"),
                                  QStringLiteral(" WHERE ID_CONTROLE_ICMSST_RETIDO = :id")});
            grava.ParamByName(QStringLiteral("restante"))->SetAsFloat(restante);
            grava.ParamByName(QStringLiteral("id"))->SetAsFloat(primeiro);
            grava.ExecSQL();
        }
    });
}


void desabilitaItemModo(QComboBox* lista, int indice, bool aplicar, bool permiteFSDA)
{
    // A permitted FS-DA, a false `aplicar`, a missing list or an index out of range leaves the
    // combo untouched.
    if (!lista || permiteFSDA || indice >= lista->count() || indice < 0 || !aplicar)
        return;
    // The item's data doubles as the "already disabled" mark. Without this test a second call
    // would append the suffix again.
    if (lista->itemData(indice).toInt() == 1)
        return;
    // The selection itself is not moved. The tag property is set to -1 when the item being
    // disabled is the current one, for code that reads it.
    if (lista->currentIndex() == indice)
        lista->setProperty("tag", -1);
    lista->setItemData(indice, 1);
    lista->setItemText(indice, lista->itemText(indice) + QStringLiteral(" (Desabilitado)"));
    // The flag can be cleared just on a standard item model. With another model the item keeps its
    // mark and suffix but stays selectable.
    if (auto* m = qobject_cast<QStandardItemModel*>(lista->model()))
        m->item(indice)->setFlags(m->item(indice)->flags() & ~Qt::ItemIsEnabled);
}

QString consultaNumeroAutomatico(ManagerEdoc& manager, const QString& tipo)
{
    static const QStringList tipos{QStringLiteral("NFCE"), QStringLiteral("NFE"), QStringLiteral("MDFE"), QStringLiteral("CTE")};
    // The names are matched in upper case as listed. Another type gives an empty string and no
    // request is made.
    if (!tipos.contains(tipo))
        return {};
    return manager.numeracaoAutomatica(tipo);
}

void configuraImpressaoUnidadeTributada(ManagerEdoc& manager, bool unidadeDiferente, const QString& nomeParametros)
{
    // One parameter name turns the printing on even when the units are equal. The value is sent in
    // both cases, so 0 is stated and not merely left out.
    const bool imprime = unidadeDiferente || nomeParametros == QLatin1String("PENDRIX");
    manager.validaException(manager.get(QStringLiteral("/ManagerAPIWeb/nfe/modo?ImprimirUnidadeTributada=")
                                        + (imprime ? QStringLiteral("1") : QStringLiteral("0"))));
}

void excluiControleICMSSTRetido(double sequencialNotaSaida, db::Database* banco)
{
    // Runs without emTransacao: the delete belongs to whatever transaction the caller has on that
    // connection.
    db::Query q;
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("DELETE FROM TALVO_VEN.CONTROLE_ICMSST_RETIDO WHERE SEQUENCIAL_NOTA_SAIDA = :P_NOTA_SAIDA")});
    q.ParamByName(QStringLiteral("P_NOTA_SAIDA"))->SetAsFloat(sequencialNotaSaida);
    q.ExecSQL();
}

void marcaCupomNaoTransmitido(double idCupom, TTipoConexao tipoConexao, db::Database* pdv)
{
    // Resolved outside the try, so a missing connection is raised with its own message and not
    // under the text about the coupon's situation.
    db::Database& banco = conexaoPDV(tipoConexao, pdv);
    try {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({QStringLiteral("UPDATE TALVO_PDV.CUPOM SET SITUACAO = 'B' WHERE ID_CUPOM = :id")});
        q.ParamByName(QStringLiteral("id"))->SetAsFloat(idCupom);
        emTransacao(banco, [&] { q.ExecSQL(); });
    } catch (const std::exception& e) {
        throw ErroManager(QStringLiteral("Problemas ao setar a situação da NFCe para Não Transmitido\r") + QString::fromUtf8(e.what()));
    }
}

void Registra_Log_Retorno(const QString& form, const QString& action, const QString& obs, db::Database* informado)
{
    // The manager's reply goes in as bound text, never spliced into the statement.
    db::Database& banco = informado ? *informado : frame::Data_Base();
    try {
        db::Query q;
        q.SetDatabase(&banco);
        q.SQL().setLines({QStringLiteral("INSERT INTO TALVO.LOG_TALVO (USUARIO, DATA, FORM, ACTION, OBSERVACAO)"),
                          QStringLiteral("VALUES (USER, SYSDATE, :form, :action, :obs)")});
        q.ParamByName(QStringLiteral("form"))->SetAsString(form);
        q.ParamByName(QStringLiteral("action"))->SetAsString(action);
        q.ParamByName(QStringLiteral("obs"))->SetAsString(obs);
        // Inside a caller's transaction the log row joins it, and disappears if the caller rolls
        // back.
        emTransacao(banco, [&] { q.ExecSQL(); });
    } catch (const std::exception&) {
        // the return log never stops the flow that writes it
    }
}

namespace {

// The first column of the first row as a number; 0 without a row or for Null.
double numero(db::Database& banco, const QString& sql, const QString& parametro, double valor)
{
    // `sql` has to hold exactly the one parameter named in `parametro`. A result of 0 does not
    // tell a missing row from a stored 0, so the callers below use it where both mean the same or
    // where 0 means unknown.
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({sql});
    q.ParamByName(parametro)->SetAsFloat(valor);
    q.Open();
    return q.Eof() ? 0 : q.Fields()[0]->AsFloat();
}

} // namespace

bool existeGuiaRecolhimento(double idOrdemCompraGado, double codigoEmpresa, db::Database* informado)
{
    db::Database& banco = informado ? *informado : frame::Data_Base();
    // The company's parameter is asked first. When it is not 1, or the company has no row, the
    // answer is false and the guides are not counted.
    if (numero(banco,
               QStringLiteral("SELECT NVL(INFORMAR_GUIA_RECOLHIMENTO, 0) FROM TALVO_PEC.PARAMETRO_ORDEM_COMPRA_GADO "
                              "WHERE CODIGO_EMPRESA = :EMPRESA"),
               QStringLiteral("EMPRESA"), codigoEmpresa)
        != 1)
        return false;
    // COUNT of the column skips Null, so a guide row without a number does not count as a guide.
    return numero(banco,
                  QStringLiteral("SELECT COUNT(NUMERO_GUIA) FROM TALVO_PEC.ORDEM_COMPRA_GUIA_REC_ICMS "
                                 "WHERE ID_ORDEM_COMPRA_GADO = :ORDEM"),
                  QStringLiteral("ORDEM"), idOrdemCompraGado)
         > 0;
}

double empresaCupom(double idCupom, TTipoConexao tipoConexao, db::Database* pdv)
{
    // Gives 0 when the coupon does not exist. empresaNotaFiscal does the same for a note in the
    // main database.
    return numero(conexaoPDV(tipoConexao, pdv),
                  QStringLiteral("SELECT CODIGO_EMPRESA FROM TALVO_PDV.CUPOM WHERE ID_CUPOM = :CUPOM"),
                  QStringLiteral("CUPOM"), idCupom);
}

double empresaNotaFiscal(double idNota, db::Database* informado)
{
    return numero(informado ? *informado : frame::Data_Base(),
                  QStringLiteral("SELECT CODIGO_EMPRESA FROM TALVO_NFE.NOTA_FISCAL WHERE ID_NOTA_FISCAL = :NOTA"),
                  QStringLiteral("NOTA"), idNota);
}

QString retornaFormatoLayoutExportacao(double idLayout, db::Database* banco)
{
    db::Query q;
    q.SetDatabase(banco ? banco : &frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT FORMATO FROM TALVO_VEN.LAYOUT_ARQUIVO_EXP_REC WHERE ID_LAYOUT_ARQUIVO_EXP_REC = :ID")});
    q.ParamByName(QStringLiteral("ID"))->SetAsFloat(idLayout);
    q.Open();
    // An empty string stands for an unknown layout.
    return q.Eof() ? QString() : q.Fields()[0]->AsString();
}

namespace {

QDate vigencia(db::Database& banco, const QString& nota, const QString& modelo, const QString& ambiente, double versao,
               double codigoEmpresa)
{
    db::Query q;
    q.SetDatabase(&banco);
    // The date is worked out by a database function from the technical note, company, model,
    // version and environment. The order of the arguments in the call is that of the function, so
    // the binds go by name.
    q.SQL().setLines({QStringLiteral("SELECT talvo_pdv.datavigencianotatecnica(:CODTECNICO, :EMPRESA, :MODELO_DOCUMENTO, "
                                     ":VERSAO, :AMBIENTE) AS DATA_VIGENCIA FROM DUAL")});
    q.ParamByName(QStringLiteral("CODTECNICO"))->SetAsString(nota);
    q.ParamByName(QStringLiteral("EMPRESA"))->SetAsFloat(codigoEmpresa);
    q.ParamByName(QStringLiteral("MODELO_DOCUMENTO"))->SetAsString(modelo);
    q.ParamByName(QStringLiteral("VERSAO"))->SetAsFloat(versao);
    q.ParamByName(QStringLiteral("AMBIENTE"))->SetAsString(ambiente);
    q.Open();
    // No date comes back as a null QDate, which notaTecnicaVigente treats as not in force.
    if (q.Eof() || q.FieldByName(QStringLiteral("DATA_VIGENCIA"))->IsNull())
        return {};
    return q.FieldByName(QStringLiteral("DATA_VIGENCIA"))->AsDateTime().date();
}

QString texto(db::Database& banco, const QString& sql, int idNota)
{
    // Shared by the look-ups of a note's attributes below: `sql` must have the parameter NOTA, and
    // the result is trimmed, so a column of blanks reads like a missing row.
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({sql});
    q.ParamByName(QStringLiteral("NOTA"))->SetAsInteger(idNota);
    q.Open();
    return q.Eof() ? QString() : q.Fields()[0]->AsString().trimmed();
}

} // namespace

QDate consultaDataVigenciaNotaTecnica(const QString& nota, const QString& modelo, const QString& ambiente,
                                      double versao, double codigoEmpresa, db::Database* banco)
{
    // The environment is passed on as given. Callers that have a caption such as "Homologação"
    // need the first letter, which dataVigenciaNotaTecnica takes for them.
    return vigencia(banco ? *banco : frame::Data_Base(), nota, modelo, ambiente, versao, codigoEmpresa);
}

QDate dataVigenciaNotaTecnicaPDV(const QString& nota, const QString& modelo, const QString& ambiente, double versao,
                                 double codigoEmpresa, TTipoConexao tipoConexao, db::Database* pdv)
{
    return vigencia(conexaoPDV(tipoConexao, pdv), nota, modelo, ambiente, versao, codigoEmpresa);
}

QDate dataVigenciaNotaTecnica(const QString& nota, double versao, double idMdfe, const QString& ambienteCaption,
                              db::Database* informado)
{
    db::Database& banco = informado ? *informado : frame::Data_Base();
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT CODIGO_EMPRESA, NVL(MODELO_CODIGO_DOCUMENTO, '58') MODELO FROM TALVO_FIS.MDFE"),
                      QStringLiteral(" WHERE ID_MDFE = :ID_MDFE")});
    q.ParamByName(QStringLiteral("ID_MDFE"))->SetAsFloat(idMdfe);
    q.Open();
    // Without the MDF-e there is no company or model to ask with. The date returned is the one
    // that notaTecnicaVigente excludes, so an unknown MDF-e reads as "not in force".
    if (q.Eof())
        return QDate(2021, 1, 1);
    // The first letter of the caption is the environment: "Homologação" gives "H", and an empty or
    // blank caption gives "P".
    const QString letra = ambienteCaption.trimmed().isEmpty() ? QStringLiteral("P") : ambienteCaption.trimmed().left(1);
    return vigencia(banco, nota, q.FieldByName(QStringLiteral("MODELO"))->AsString(), letra, versao,
                    q.FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
}

bool notaTecnicaVigente(const QString& nota, double versao, double idMdfe, const QString& ambienteCaption,
                        db::Database* informado)
{
    db::Database& banco = informado ? *informado : frame::Data_Base();
    db::Query q;
    q.SetDatabase(&banco);
    // Today comes from the database server, not from the workstation, so a wrong local clock does
    // not switch a technical note on or off. The vigency is read over the same connection.
    q.SQL().setLines({QStringLiteral("SELECT SYSDATE FROM DUAL")});
    q.Open();
    return notaTecnicaVigente(dataVigenciaNotaTecnica(nota, versao, idMdfe, ambienteCaption, &banco),
                              q.Fields()[0]->AsDateTime().date());
}

bool notaTecnica2021001Vigente(double idMdfe, const QString& ambienteCaption, db::Database* banco)
{
    // Fixes the technical note and its layout version, so callers ask about this one rule without
    // repeating the pair.
    return notaTecnicaVigente(QStringLiteral("2021.001"), 1.01, idMdfe, ambienteCaption, banco);
}

QString modeloDocumentoNFe(int idNota, db::Database* banco)
{
    const QString m = texto(banco ? *banco : frame::Data_Base(),
                            QStringLiteral("SELECT M.CODIGO FROM TALVO_NFE.NOTA_FISCAL N, TALVO_FIS.MODELO_DOCUMENTO_EFD M "
                                           "WHERE N.ID_NOTA_FISCAL = :NOTA AND M.ID_MODELO_DOCUMENTO_EFD = N.ID_MODELO_DOCUMENTO_EFD"),
                            idNota);
    // A note that is not found, or has no linked model, is treated as model 55.
    return m.isEmpty() ? QStringLiteral("55") : m;
}

QString retornaCNPJIntermediadorNFe(int idNota, db::Database* banco)
{
    // The intermediary belongs to the order category of the note, not to the note itself. A note
    // without a category gives an empty string; retornaPerfilNFe reads its profile over the same
    // join.
    return texto(banco ? *banco : frame::Data_Base(),
                 QStringLiteral("SELECT C.CNPJ_INTERMEDIADOR FROM TALVO_NFE.NOTA_FISCAL N, TALVO_VEN.CATEGORIA_PEDIDO C "
                                "WHERE N.ID_NOTA_FISCAL = :NOTA AND C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA"),
                 idNota);
}

QString retornaPerfilNFe(int idNota, db::Database* banco)
{
    return texto(banco ? *banco : frame::Data_Base(),
                 QStringLiteral("SELECT C.IDENTIFICACAO_PERFIL FROM TALVO_NFE.NOTA_FISCAL N, TALVO_VEN.CATEGORIA_PEDIDO C "
                                "WHERE N.ID_NOTA_FISCAL = :NOTA AND C.SEQUENCIAL_CATEGORIA_PEDIDO = N.CATEGORIA"),
                 idNota);
}

// Holds the factory for the trip-monitoring window. The function below does not read it but takes
// a factory as an argument, so a caller passes this one or another.
std::function<std::unique_ptr<MonitoramentoViagem>()> criarMonitoramentoViagem TALVO_GANCHO;

void enviarMonitoramentoViagem(double codigoEmpresa, const std::function<std::unique_ptr<MonitoramentoViagem>()>& criarJanela,
                               const std::function<void(const QString&, const QColor&)>& log, db::Database* informado)
{
    db::Query q;
    q.SetDatabase(informado ? informado : &frame::Data_Base());
    // The load lists come from CLAUSULA_IN under key 14, so those rows must be in place before the
    // call. For a transhipment the number returned is that of the master load list, while the note
    // counts are those of the list itself. Notes without a situation count as pending, like "G".
    q.SQL().setLines(
        {QStringLiteral("SELECT NVL(P.UTILIZA_MONITORAMENTO_VIAGEM, 0) UTILIZA_MONITORAMENTO_VIAGEM,"),
         QStringLiteral("       DECODE(R.TRANSBORDO_CARGA, 1, R.SEQUENCIAL_ROMANEIO_MESTRE, R.SEQUENCIAL_ROMANEIO) SEQUENCIAL_ROMANEIO,"),
         QStringLiteral("       NVL(R.TRANSBORDO_CARGA, 0) POSSUI_ROMANEIO_TRANSBORDO,"),
         QStringLiteral("       (SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
         QStringLiteral("           AND NVL(NS.SITUACAO, 'G') = 'G') POSSUI_NOTA_PENDENTES,"),
         QStringLiteral("       (SELECT COUNT(*) FROM TALVO_MAT.NOTA_SAIDA NS WHERE NS.SEQUENCIAL_ROMANEIO = R.SEQUENCIAL_ROMANEIO"),
         QStringLiteral("           AND NS.SITUACAO = 'I') POSSUI_NOTA_APROVADAS,"),
         QStringLiteral("       NVL(R.STATUS_MONITORAMENTO, 'P') STATUS_MONITORAMENTO"),
         QStringLiteral("  FROM TALVO_VEN.ROMANEIO R, TALVO_VEN.PARAMETROS P"),
         QStringLiteral(" WHERE R.SEQUENCIAL_ROMANEIO IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 14)"),
         QStringLiteral("   AND P.CODIGO_EMPRESA = R.CODIGO_EMPRESA AND P.UTILIZA_MONITORAMENTO_VIAGEM = 1"),
         QStringLiteral("   AND P.LAYOUT_INTEGRACAO IN ('T', 'A')")});
    q.Open();
    // The opening line is logged just when there is something to go through. `log` is called
    // without a test, so it must be set.
    if (!q.Eof())
        log(QStringLiteral("Iniciando Integração"), Qt::black);
    const QColor verde(0, 128, 0);
    for (q.First(); !q.Eof(); q.Next()) {
        const QString romaneio = q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsString();
        // The try is inside the loop: a load list that fails is logged in red and the next one is
        // still sent.
        try {
            const QString status = q.FieldByName(QStringLiteral("STATUS_MONITORAMENTO"))->AsString().trimmed();
            // A load list with pending notes waits, and one whose status is neither "P" nor "0" is
            // skipped. Null was already turned into "P" by the query, so a list without a status
            // is sent.
            if (q.FieldByName(QStringLiteral("UTILIZA_MONITORAMENTO_VIAGEM"))->AsInteger() != 1
                || q.FieldByName(QStringLiteral("POSSUI_NOTA_PENDENTES"))->AsFloat() > 0
                || (status != QLatin1String("P") && status != QLatin1String("0")))
                continue;
            log(QStringLiteral(" "), Qt::black);
            // Each load list gets a new window. The order is fixed: the load list is set, FormShow
            // runs, then the send button's handler, and viagemFaturada is read for the result
            // after that.
            std::unique_ptr<MonitoramentoViagem> janela = criarJanela();
            janela->definirRomaneio(codigoEmpresa, q.FieldByName(QStringLiteral("SEQUENCIAL_ROMANEIO"))->AsFloat());
            janela->FormShow();
            janela->btn_EnviaClick();
            if (janela->viagemFaturada()) {
                log(QStringLiteral("Envio da Integração Concluída!"), verde);
                log(janela->textoRetorno(), verde);
            } else {
                log(QStringLiteral("Erro: ") + janela->textoRetorno(), Qt::red);
            }
        } catch (const std::exception& e) {
            log(QStringLiteral("Falha ao enviar o integração da Viagem Monitoramento do Romaneio: ") + romaneio
                    + QStringLiteral(". Erro: ") + QString::fromUtf8(e.what()),
                Qt::red);
        }
    }
}

void descricaoSituacaoPDV(const QString& situacao, QString& descricao, TTipoConexao tipoConexao, db::Database* pdv)
{
    try {
        db::Query q;
        q.SetDatabase(&conexaoPDV(tipoConexao, pdv));
        q.SQL().setLines({QStringLiteral("SELECT SUBSTR(TALVO_PDV.DESCRICAO_SITUACAO(:SITUACAO),1,100) DESCRICAO_SITUACAO"),
                          QStringLiteral("  FROM DUAL")});
        q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(situacao);
        q.Open();
        // `descricao` is assigned at the very end, so when the query fails the caller's text stays
        // as it was and a warning box is shown instead of an exception.
        descricao = q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Ocorreu o seguinte erro ao buscar a situação da NFCe:") + QString::fromUtf8(e.what()),
                       ui::mtWarning, {ui::mbOK});
    }
}

bool apuracaoSigSifFechada(qint32 idOrdemCompraGado, db::Database* informado)
{
    // One slaughter lot of the purchase in a closed appraisal is enough for true; it does not take
    // all of them. The dates are compared by day, without the time. The NVL keeps appraisals whose
    // situation is Null, because a comparison of Null with 'A' would drop them.
    return numero(informado ? *informado : frame::Data_Base(),
                  QStringLiteral("SELECT COUNT(DISTINCT LA.ID_LOTE_ABATE) QTDE"
                                 "  FROM TALVO_PEC.ACERTO A, TALVO_PEC.ACERTO_LOTE AL, TALVO_PEC.LOTE_ABATE LA,"
                                 "       TALVO_PCP.SIGSIF_APURACAO_ABATE SA, TALVO_PCP.SIGSIF_APURACAO_ABATE_LOTE SAL"
                                 " WHERE A.ID_ORDEM_COMPRA_GADO = :ORDEM"
                                 "   AND AL.ID_ACERTO = A.ID_ACERTO"
                                 "   AND LA.ID_LOTE_ABATE = AL.ID_LOTE_ABATE"
                                 "   AND SAL.ID_LOTE_ABATE = LA.ID_LOTE_ABATE"
                                 "   AND SA.ID_SIGSIF_APURACAO_ABATE = SAL.ID_SIGSIF_APURACAO_ABATE"
                                 "   AND TRUNC(SA.DATA_ABATE) = TRUNC(LA.DATA_ABATE)"
                                 "   AND SA.FECHAMENTO_DATA IS NOT NULL"
                                 "   AND NVL(SA.SITUACAO, ' ') <> 'A'"),
                  QStringLiteral("ORDEM"), idOrdemCompraGado)
         > 0;
}

QString romaneiosTermoCompromisso(db::Database* informado)
{
    db::Query q;
    q.SetDatabase(informado ? informado : &frame::Data_Base());
    // The notes come from CLAUSULA_IN under key 1, which the caller fills beforehand. DISTINCT
    // makes two notes of one load list give a single line.
    q.SQL().setLines({QStringLiteral("SELECT DISTINCT NS.SEQUENCIAL_ROMANEIO FROM TALVO_MAT.NOTA_SAIDA NS, TALVO_NFE.NOTA_FISCAL NF"),
                      QStringLiteral(" WHERE NF.SEQUENCIAL_NOTA = NS.SEQUENCIAL_NOTA_SAIDA"),
                      QStringLiteral("   AND NF.ORIGEM = 'S'"),
                      QStringLiteral("   AND NS.SEQUENCIAL_ROMANEIO IS NOT NULL"),
                      QStringLiteral("   AND NF.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral(" ORDER BY NS.SEQUENCIAL_ROMANEIO")});
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.Fields()[0]->AsString();
    // Load lists 12 and 15 become "12", CR LF, "15". Without any, the result is empty, and
    // imprimirTermoCompromisso relies on that.
    return r.join(QStringLiteral("\r\n"));
}

bool imprimirTermoCompromisso(const QVariant& idDocumento, const std::function<std::unique_ptr<ImpressaoDocumento>()>& criar,
                              db::Database* banco)
{
    // False is returned for one case, a document that was not configured, after the user has been
    // told.
    if (idDocumento.isNull() || !idDocumento.isValid()) {
        ui::MessageDlg(QStringLiteral("É necessário parametrizar o documento referente ao Termo de Compromisso nos Parâmetros "
                                      "Comerciais aba Faturamento. Verifique!"),
                       ui::mtWarning, {ui::mbOK});
        return false;
    }
    const QString romaneios = romaneiosTermoCompromisso(banco);
    // No load list among the notes means nothing to print, which is a success. The factory is
    // tested after this, so its absence matters just when there is something to print.
    if (romaneios.isEmpty())
        return true;
    if (!criar)
        throw ErroManager(QStringLiteral("Impressão de documentos não disponível."));
    std::unique_ptr<ImpressaoDocumento> janela = criar();
    janela->ImprimeDocumentoSemTela(idDocumento.toDouble(), {{QStringLiteral("SEQUENCIAL_ROMANEIO"), romaneios}});
    return true;
}

QString GetNomeDiretorioTemp()
{
    QString pasta = QDir::toNativeSeparators(QDir::tempPath());
    if (pasta.isEmpty())
        return {};
    // Callers can append a file name directly, since the separator is added when the path lacks
    // it. The result is limited to 260 characters.
    if (!pasta.endsWith(QDir::separator()))
        pasta += QDir::separator();
    return pasta.left(260);
}

} // namespace talvo::edoc
