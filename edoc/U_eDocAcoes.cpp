// Cancellation, XML export and e-mail resend of the manager-mode window's documents.

#include "edoc/U_eDocAcoes.h"

#include "frame/U_RotinasBanco.h"
#include "framework/CodificaURL.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/net/HttpClient.h"
#include "platform/ui/Guard.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>

namespace talvo::edoc {

namespace {

const QString kCR = QStringLiteral("\r");

// The handlers catch std::exception, so the cast finds out whether the error carries its own
// QString text. Other errors are read from what() as UTF-8.
QString textoDe(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// How the cancellation's checks name the documents of one kind.
struct NomesCancelamento {
    QString documentos; // "da(s) nota(s) "
    QString autorizados; // "notas fiscais Autorizadas! "
    QString um;          // "uma nota"
    QString sigla;       // "NFe"
};

// The checks both kinds' cancellations run, in order: documents not authorised, none
// chosen, a document sent in SCAN contingency while another form is chosen. Each warning
// ends the run.
void avisosCancelamento(const std::function<void(const QString&)>& aviso, const QStringList& fora, bool vazia,
                        bool scanForaDoModo, const NomesCancelamento& n)
{
    // These are three plain ifs, so the order matters only because aviso does not come back. The
    // numbers are joined by a bare comma: notes 12 and 15 read as "da(s) nota(s) 12,15 pois".
    if (!fora.isEmpty())
        aviso(QStringLiteral("Não é permitido o cancelamento ") + n.documentos + fora.join(u',')
              + QStringLiteral(" pois somente é permitido o cancelamento de ") + n.autorizados);
    if (vazia)
        aviso(QStringLiteral("Atenção! Selecione ") + n.um + QStringLiteral(" para prosseguir! "));
    if (scanForaDoModo)
        aviso(QStringLiteral("Atenção! Para prosseguir altere o modo de emissão para SCAN, pois existe ") + n.sigla
              + QStringLiteral(" selecionada transmitida em Contigência SCAN "));
}

// The warning when the note (idCte 0) or the CT-e (idNota 0) belongs to an active MDF-e:
// `inicio` and that MDF-e's status in quotes; empty when it does not.
QString recusaMDFeVinculado(db::Database& banco, int idCte, int idNota, const QString& inicio)
{
    QString descricao;
    if (!mdfeVinculadoAtivo(banco, idCte, idNota, descricao))
        return {};
    return inicio + QLatin1Char('"') + descricao + QLatin1Char('"') + QStringLiteral("!");
}

// Replaces the whole file. A write that took fewer bytes than given counts as a failure, just like
// a file that cannot be opened, and both throw with the path in the platform's notation.
void gravar(const QString& arquivo, const QByteArray& dados)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(dados) != dados.size())
        throw ErroManager(QStringLiteral("Não foi possível gravar o arquivo ") + QDir::toNativeSeparators(arquivo));
}

} // namespace

// Tells whether a document sits in an MDF-e whose status is neither 'D' nor 'C'; a null status
// counts as 'D'. The id passed as 0 picks the branch: idCte 0 searches by note, idNota 0 by CT-e.
// With two ids other than 0 neither branch can match and the answer is false. descricao is written
// only on true, from the first row found.
bool mdfeVinculadoAtivo(db::Database& banco, int idCte, int idNota, QString& descricao)
{
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT m.situacao_mdfe,"),
                      QStringLiteral("       TALVO_FIS.PKG_MDFE.DESCRICAO_SITUACAO(m.situacao_mdfe) descricao_situacao"),
                      QStringLiteral("  FROM talvo_fis.mdfe_documento d, talvo_fis.mdfe m"),
                      QStringLiteral(" WHERE m.id_mdfe = d.id_mdfe"),
                      QStringLiteral("   AND ((:ID_CTE = 0 AND d.id_nota_fiscal = :ID_NOTA_FISCAL)"),
                      QStringLiteral("     OR (:ID_NOTA_FISCAL = 0 AND d.id_cte = :ID_CTE))"),
                      QStringLiteral("   AND NVL(m.situacao_mdfe, 'D') NOT IN ('D', 'C')")});
    q.ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(idNota);
    q.ParamByName(QStringLiteral("ID_CTE"))->SetAsInteger(idCte);
    q.Open();
    if (q.IsEmpty())
        return false;
    descricao = q.FieldByName(QStringLiteral("DESCRICAO_SITUACAO"))->AsString();
    return true;
}

// True when the note's order has at least one item in the return-occurrence table.
// verificaSelecaoCancelamento uses it to leave the note out, and gerenciaCancelamento asks again
// before each cancellation.
bool VerificaBO(db::Database& banco, int idNota)
{
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT 1 FROM talvo_mat.nota_saida n, talvo_ven.boletim_ocorrencia_dev_item b"),
                      QStringLiteral(" WHERE n.sequencial_pedido = b.sequencial_pedido"),
                      QStringLiteral("   AND n.id_nota_fiscal = :ID_NFE")});
    q.ParamByName(QStringLiteral("ID_NFE"))->SetAsInteger(idNota);
    q.Open();
    return !q.IsEmpty();
}

// Drops the reply's first nine characters and keeps the text up to and including the closing tag,
// so whatever follows the XML is lost on purpose. If the 16-character event tag starts at position
// 500, the first 516 characters are returned. A reply with neither tag, or one too short, gives an
// empty string.
QString recortarXmlCancelamento(const QString& retorno)
{
    const QString xml = retorno.mid(9);
    // every 4.00 cancellation comes back as an event; the older reply still closes its own tag
    for (const QString& fim : {QStringLiteral("</procEventoNFe>"), QStringLiteral("</procCancNFe>")}) {
        const int p = xml.indexOf(fim);
        if (p >= 0)
            return xml.left(p + fim.size());
    }
    return QString();
}

// Accepts an http or https address whose host, in either letter case, and port are the manager's
// own. A missing port is filled in from the scheme, so a base on plain http (80) and a target on
// https (443) do not match, while port 80 written out equals none given on http. baixarArquivo
// asks this before and after the download.
bool enderecoDoManager(const QString& serverUrl, const QString& endereco)
{
    const QUrl base(serverUrl);
    const QUrl alvo(endereco.trimmed());
    if (!alvo.isValid() || alvo.host().isEmpty())
        return false;
    const QString esquema = alvo.scheme().toLower();
    if (esquema != QLatin1String("http") && esquema != QLatin1String("https"))
        return false;
    const int padraoAlvo = esquema == QLatin1String("https") ? 443 : 80;
    const int padraoBase = base.scheme().toLower() == QLatin1String("https") ? 443 : 80;
    return alvo.host().compare(base.host(), Qt::CaseInsensitive) == 0 && alvo.port(padraoAlvo) == base.port(padraoBase);
}

// exportarXmlNFe builds a file name from the number, so a value such as "12/3", which would change
// the path, an empty one, or one of more than 20 digits fails.
bool numeroDocumentoValido(const QString& numero)
{
    static const QRegularExpression re(QStringLiteral("^[0-9]{1,20}$"));
    return re.match(numero).hasMatch();
}

AcoesEDoc::AcoesEDoc(ManagerEdoc& manager, BancoNFe& banco, db::Database& conexao)
    : manager_(manager)
    , banco_(banco)
    , conexao_(conexao)
{
}

void AcoesEDoc::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

// Ends the run even when no avisar hook is set, so code after a call to it can count on the check
// having passed. The cancellation of a single note calls avisar directly instead, because there
// the loop has to go on.
void AcoesEDoc::aviso(const QString& texto)
{
    if (avisar)
        avisar(texto);
    ui::Abort();
}

// ---- NF-e cancellation

bool AcoesEDoc::verificaSelecaoCancelamento(const std::vector<DocumentoAcao>& notas, QString& notaSaida)
{
    // Out value for the cancellation dialog: it stays "0" unless a note that is counted below has
    // tipo_documento 1.
    notaSaida = QStringLiteral("0");
    QStringList fora;
    int contadas = 0;
    bool scan = false;
    for (const DocumentoAcao& n : notas) {
        // A note with a return occurrence is reported and left out instead of refusing the whole
        // selection. It skips the status, type and contingency checks too, so it cannot block the
        // other notes.
        if (VerificaBO(conexao_, n.id)) {
            if (informar)
                informar(QStringLiteral("Nota fiscal [") + QStringLiteral("%1").arg(n.numero_documento.toLongLong(), 8, 10, QLatin1Char('0'))
                         + QStringLiteral("] ") + kCR + QStringLiteral("contem Ocorrencia de Devolução não podendo ser cancelada!"));
            continue;
        }
        if (n.situacao != QLatin1String("A"))
            fora << n.numero_documento;
        if (n.tipo_documento == 1)
            notaSaida = QStringLiteral("1");
        if (n.forma_emissao == QLatin1String("3"))
            scan = true;
        ++contadas;
    }
    // Emptiness goes by the notes counted, not by notas: two selected notes that both have a
    // return occurrence leave contadas at 0 and bring the warning to select one. A note with
    // forma_emissao 3 asks for codigoModo 3 as well.
    avisosCancelamento([this](const QString& t) { aviso(t); }, fora, contadas == 0, scan && codigoModo != 3,
                       {QStringLiteral("da(s) nota(s) "), QStringLiteral("notas fiscais Autorizadas! "), QStringLiteral("uma nota"),
                        QStringLiteral("NFe")});
    // This flag and the next are only read here, so they must already match the current selection
    // when the check is called.
    if (apuracaoAbateFechada)
        aviso(QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
                             "Caso seja necessário reabra a apuração.!"));
    if (existeGuiaRecolhimento)
        aviso(QStringLiteral("Atenção! Operação não permitida, Nota(s) de Entrada de Acerto selecionada(s) possui(em) Guia(s) de "
                             "Recolhimento de ICMS vinculada(s). Deverá excluir todas as Guia Recolhimento ICMS Antes de "
                             "prosseguir com o cancelamento."));
    return true;
}

void AcoesEDoc::gerenciaCancelamento(const std::vector<DocumentoAcao>& notas, const QString& notaSaida)
{
    // The lambda hands back a copy of the list; holding notas by reference is enough, because the
    // other overload calls it before returning.
    gerenciaCancelamento([&notas] { return notas; }, notaSaida);
}

void AcoesEDoc::gerenciaCancelamento(const std::function<std::vector<DocumentoAcao>()>& notasAposDialogo,
                                     const QString& notaSaida)
{
    // The dialog comes first and the notes are fetched after it, so the loop works on the
    // selection as it stands once the user has answered. A missing dialog hook counts as a
    // refusal, and nothing is cancelled.
    if (!dialogoCancelamento || !dialogoCancelamento(notaSaida))
        return;
    for (const DocumentoAcao& n : notasAposDialogo()) {
        // The selection can still hold the notes that the check only reported and skipped, so they
        // are filtered out again here.
        if (VerificaBO(conexao_, n.id))
            continue;
        // With utilizaNFe off the note goes to the paper-note hook, and without that hook it is
        // passed over.
        if (utilizaNFe)
            cancelarDocumentoManager(n);
        else if (cancelarNotaPapel)
            cancelarNotaPapel(n);
    }
}

namespace {

struct LinhaCancelamento {
    QString situacao;
    QString justificativa;
    QDateTime data;
    // Tells a missing note from one whose fields are blank; the callers cannot see that from the
    // other members.
    bool existe = false;
};

// Reads the note afresh from the database. The NVL gives the database's current time when no
// cancellation date is stored, so data is filled for a note that has never been cancelled.
LinhaCancelamento lerCancelamento(db::Database& banco, int id)
{
    db::Query q;
    q.SetDatabase(&banco);
    q.SQL().setLines({QStringLiteral("SELECT t.chave_acesso, t.id_nota_fiscal, t.numero_documento, t.serie, t.situacao,"),
                      QStringLiteral("       t.justificativa_cancelamento, t.data_emissao,"),
                      QStringLiteral("       nvl(t.data_cancelamento, SYSDATE) as data_cancelamento_nfe"),
                      QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL t WHERE t.id_nota_fiscal = :id_nota_fiscal")});
    q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(id);
    q.Open();
    LinhaCancelamento l;
    if (q.IsEmpty())
        return l;
    l.existe = true;
    l.situacao = q.FieldByName(QStringLiteral("SITUACAO"))->AsString();
    l.justificativa = q.FieldByName(QStringLiteral("JUSTIFICATIVA_CANCELAMENTO"))->AsString();
    l.data = q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_NFE"))->AsDateTime();
    return l;
}

} // namespace

// Cancels one note: it is reversed in the database inside a transaction, then sent to the manager,
// and the reply decides between commit and rollback. The status is read again because the list the
// user chose from may be out of date. The refusals before the transaction warn and return, so the
// caller's loop moves on to the next note.
void AcoesEDoc::cancelarDocumentoManager(const DocumentoAcao& nota)
{
    const LinhaCancelamento linha = lerCancelamento(conexao_, nota.id);
    if (!linha.existe || linha.situacao != QLatin1String("A")) {
        if (avisar)
            avisar(QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Autorizada\"!"));
        return;
    }
    if (const QString recusa = recusaMDFeVinculado(
            conexao_, 0, nota.id,
            QStringLiteral("Atenção! A Nota Fiscal não poderá ser cancelada pois está ligada a um MDFe que está com a situação "));
        !recusa.isEmpty()) {
        if (avisar)
            avisar(recusa);
        return;
    }
    banco_.setarSituacaoNFeProcessamento(nota.id);
    mensagemCancelamentoNFe.clear();
    if (!confirmado)
        return;
    const bool nfse = aba == AbaEdoc::NFSe;
    try {
        log(QStringLiteral("Configurando Cancelamento..."));
        // A transaction that is already open is joined and not started twice. The commit or
        // rollback further down then ends that one, along with whatever it held before.
        if (!conexao_.InTransaction())
            conexao_.StartTransaction();
        // The database goes first: if cancelar_nfe refuses, nothing has been sent yet, and if the
        // manager refuses, this reversal can still be rolled back. It also fills an empty
        // justificativa, which nfeCancela sends below.
        cancelarNFeBanco(nota, linha.data);
        TRetornoManager r;
        log(QStringLiteral("Carregando dados Cancelamento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        if (nfse) {
            const QString retorno = manager_.nfseCancela(cidade, nota.serie, nota.numero_documento, QString::number(nota.id),
                                                         cnpj, grupo);
            manager_.validaException(retorno);
            if (validaRetornoCancelamento)
                mensagemCancelamentoNFe = validaRetornoCancelamento(retorno, nota.chave_acesso, r, nota.id);
            // For an NFS-e, a reply that validaException lets through counts as cancelled. The
            // status and the message set here replace what the validation hook gave.
            r.situacao = QStringLiteral("C");
            r.protocoloCancelamento.clear();
            r.dataCancelamento = dataServidor ? dataServidor() : QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            mensagemCancelamentoNFe = QStringLiteral("Cancelamento de NFSe feito com sucesso!");
        } else {
            // In this branch the status can come only from validaRetornoCancelamento, which fills
            // r; its text is kept and logged after the commit or rollback.
            const QString retorno = manager_.nfeCancela(nota.chave_acesso, justificativa, cnpj, grupo);
            manager_.validaException(retorno);
            if (validaRetornoCancelamento)
                mensagemCancelamentoNFe = validaRetornoCancelamento(retorno, nota.chave_acesso, r, nota.id);
        }
        if (r.situacao != QLatin1String("C")) {
            conexao_.Rollback();
            log(QString(), kCorSucesso);
        } else {
            // The commit comes before the protocol and XML are stored. If that later step fails,
            // the handler below reports the error, but the reversal stays, in line with what the
            // manager has already accepted.
            conexao_.Commit();
            if (!nfse) {
                setarSituacaoNFeCancelada(nota, r.protocoloCancelamento, r.dataCancelamento);
                if (supplierPayCancelamento)
                    supplierPayCancelamento(nota.id);
            }
            log(QString(), kCorSucesso);
        }
        log(mensagemCancelamentoNFe, kCorSucesso);
        mensagemCancelamentoNFe.clear();
    } catch (const ui::SilentAbort&) {
        // An abort undoes the open work and passes on without an error message. This handler must
        // stand before the std::exception one, which would otherwise take the abort as a failure.
        if (conexao_.InTransaction())
            conexao_.Rollback();
        throw;
    } catch (const std::exception& e) {
        const QString texto = textoDe(e);
        if (erro)
            erro(utilizaNFe ? QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCR
                                  + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !")
                            : QStringLiteral("Ocorreu um erro durante o cancelamento da NFe.") + kCR
                                  + QStringLiteral("Segue abaixo o erro retornado.") + kCR + texto);
        // The commit may already have closed the transaction, so this is tested first. The throw
        // that follows also stops the loop in gerenciaCancelamento, and the notes after this one
        // are not tried.
        if (conexao_.InTransaction())
            conexao_.Rollback();
        throw ErroManager(texto);
    }
}

// Calls the database's own cancellation routine. An NF-e passes here twice: before the manager is
// asked, within the transaction, and again from setarSituacaoNFeCancelada after the commit.
void AcoesEDoc::cancelarNFeBanco(const DocumentoAcao& nota, const QDateTime& data)
{
    // A blank justification falls back to the one stored with the note, then to a fixed text. The
    // result goes into the member and not a local, so the manager is sent the same words as the
    // database.
    if (justificativa.trimmed().isEmpty()) {
        const LinhaCancelamento l = lerCancelamento(conexao_, nota.id);
        justificativa = l.justificativa.isEmpty() ? QStringLiteral("Erro na Digitação da Nota Fiscal") : l.justificativa;
    }
    // Binds one optional id. When neither the window nor the note has one of at least 1, the
    // parameter becomes null, with a type set first because there is no value to take it from.
    // Otherwise the flag chooses: with 12 in the window and 57 on the note, 57 is bound when
    // vVariosDocumentosComLeitor is on and 12 when it is off.
    auto escolher = [this](int daJanela, int daNota, db::Param* p) {
        if (daJanela < 1 && daNota < 1) {
            p->SetDataType(db::ftString);
            p->Clear();
        } else {
            p->SetAsInteger(vVariosDocumentosComLeitor ? daNota : daJanela);
        }
    };
    try {
        db::Query q;
        q.SetDatabase(&conexao_);
        q.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral("  TALVO.PKG_TALVO.SET_USUARIO(USER);"),
                          QStringLiteral("  talvo_nfe.pkg_nota_fiscal.cancelar_nfe(:id_nota_fiscal, :reimprime_nota, :justificativa,"),
                          QStringLiteral("    :data_cancelamento, :motivo_cancelamento, :id_recepcao_fisica, :sequencia_pedido_destino);"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(nota.id);
        q.ParamByName(QStringLiteral("reimprime_nota"))->SetAsInteger(reimprime);
        q.ParamByName(QStringLiteral("justificativa"))->SetAsString(justificativa);
        q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsDateTime(data);
        q.ParamByName(QStringLiteral("motivo_cancelamento"))->SetAsString(motivo);
        escolher(id_recepcao_produto, nota.id_recepcao_produto, q.ParamByName(QStringLiteral("id_recepcao_fisica")));
        escolher(sequencial_pedido_destino, nota.sequencial_pedido_destino,
                 q.ParamByName(QStringLiteral("sequencia_pedido_destino")));
        q.ExecSQL();
    } catch (const ErroManager&) {
        throw;
    } catch (const std::exception& e) {
        // Database errors are put into the user's wording here, while an ErroManager passes
        // through the handler above untouched, so its text is not translated again.
        throw ErroManager(frame::TraduzMensagem(textoDe(e)));
    }
}

// A failed query gives an empty string and no error: the note is already cancelled when this is
// asked, and a missing XML must not stop the rest from being recorded.
QString AcoesEDoc::xmlCancelamentoNFe(const QString& chave)
{
    try {
        const QString retorno = manager_.nfeConsultaXmlCancelamento(chave);
        manager_.validaException(retorno);
        return recortarXmlCancelamento(retorno);
    } catch (const std::exception&) {
        return QString();
    }
}

// Records the accepted cancellation: it fetches the event XML, runs the cancellation routine
// again, then writes XML, protocol, status 'C' and date. The date arrives as text and has to fit
// the TO_DATE mask, day first and a 24-hour clock, or the block fails.
void AcoesEDoc::setarSituacaoNFeCancelada(const DocumentoAcao& nota, const QString& protocolo, const QString& data)
{
    const QString xml = xmlCancelamentoNFe(nota.chave_acesso);
    cancelarNFeBanco(nota, lerCancelamento(conexao_, nota.id).data);
    try {
        db::Query q;
        q.SetDatabase(&conexao_);
        // Replication mode is switched off on the normal path and in the exception branch alike;
        // without the second, an error would leave it on. The RAISE then skips the COMMIT, so only
        // a complete update is committed by the block.
        q.SQL().setLines({QStringLiteral("BEGIN"), QStringLiteral("  BEGIN"), QStringLiteral("    talvo.pkg_rpl.enable_replication_mode;"),
                          QStringLiteral("    update talvo_nfe.nota_fiscal n set n.xml_cancelamento = :xmlCancelamento,"),
                          QStringLiteral("           n.numero_protocolo_cancelamento = :numero_protocolo, n.situacao = 'C',"),
                          QStringLiteral("           n.data_cancelamento = TO_DATE(:data_cancelamento,'dd/MM/YYYY HH24:MI:ss')"),
                          QStringLiteral("     where n.id_nota_fiscal = :id_nota_fiscal;"),
                          QStringLiteral("    talvo.pkg_rpl.disable_replication_mode;"), QStringLiteral("  EXCEPTION"),
                          QStringLiteral("    WHEN OTHERS THEN"), QStringLiteral("      talvo.pkg_rpl.disable_replication_mode;"),
                          QStringLiteral("      RAISE;"), QStringLiteral("  END;"), QStringLiteral("  COMMIT;"),
                          QStringLiteral("END;")});
        q.ParamByName(QStringLiteral("xmlCancelamento"))->SetAsString(xml);
        q.ParamByName(QStringLiteral("numero_protocolo"))->SetAsString(protocolo);
        q.ParamByName(QStringLiteral("data_cancelamento"))->SetAsString(data);
        q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(nota.id);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(textoDe(e));
    }
}

// ---- XML export

namespace {

// The export and mail checks: documents neither authorised nor cancelled are named in a
// warning, then an empty selection gets its own (the window's warning ends the run).
void avisaNaoAutorizadas(const std::vector<DocumentoAcao>& docs, const std::function<void(const QString&)>& aviso,
                         const QString& antes, const QString& depois, const QString& vazia)
{
    // Only the first letter of the status is compared, and an empty status is therefore named as
    // not allowed. An empty list cannot fill fora, so it goes straight to the second warning.
    QStringList fora;
    for (const DocumentoAcao& n : docs)
        if (!n.situacao.startsWith(u'A') && !n.situacao.startsWith(u'C'))
            fora << n.numero_documento;
    if (!fora.isEmpty())
        aviso(antes + fora.join(u',') + depois);
    if (docs.empty())
        aviso(vazia);
}

} // namespace

bool AcoesEDoc::verificaSelecaoExportaXml(const std::vector<DocumentoAcao>& notas)
{
    avisaNaoAutorizadas(notas, [this](const QString& t) { aviso(t); }, QStringLiteral("A(s) nota(s) "),
                        QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de notas fiscais "
                                       "Autorizadas ou Canceladas! "),
                        QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    return true;
}

bool AcoesEDoc::verificaSelecaoExportaXMLCTe(const std::vector<DocumentoAcao>& ctes)
{
    avisaNaoAutorizadas(ctes, [this](const QString& t) { aviso(t); }, QStringLiteral("A(s) CTe(s) "),
                        QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou "
                                       "Canceladas! "),
                        QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    return true;
}

// Common frame for the exports. An abort passes silently; other errors are shown, the buttons are
// given back and the error goes on as an ErroManager. extras is handed to habilitaBotoes: true for
// notes, false for CT-es. On success the buttons are left to the caller.
void AcoesEDoc::exportando(bool extras, const std::function<void()>& exportar)
{
    try {
        log(QStringLiteral("Recuperando XML"));
        exportar();
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        const QString texto = textoDe(e);
        if (erro)
            erro(QStringLiteral("Problemas ao exportar XML!") + kCR + texto);
        if (habilitaBotoes)
            habilitaBotoes(true, extras);
        throw ErroManager(texto);
    }
}

namespace {

// The document's XML as the manager gave it, in `pasta` under its key (only a well-formed key
// names a file).
template <class Buscar>
void gravarPorChave(ManagerEdoc& manager, const QString& chave, const QString& pasta, Buscar&& buscar)
{
    if (!chaveAcessoValida(chave))
        throw ErroManager(QStringLiteral("Chave de acesso inválida: ") + chave);
    // The key is checked before the manager is asked, and the reply before the file is written, so
    // an error reply does not end up saved as the document's XML.
    const QString xml = buscar();
    manager.validaException(xml);
    gravar(pasta + QLatin1Char('/') + chave + QStringLiteral(".xml"), xml.toUtf8());
}

} // namespace

// An NF-e's XML comes back as text and is saved under its key. An NFS-e takes a longer way: the
// manager answers with an address, the file is downloaded from it and then saved under the note's
// number.
void AcoesEDoc::exportarXmlNFe(const DocumentoAcao& nota, const QString& pasta)
{
    exportando(true, [&] {
        if (aba != AbaEdoc::NFSe) {
            gravarPorChave(manager_, nota.chave_acesso, pasta, [&] { return manager_.nfeXml(nota.chave_acesso); });
            return;
        }
        if (!numeroDocumentoValido(nota.numero_documento))
            throw ErroManager(QStringLiteral("Número de documento inválido: ") + nota.numero_documento);
        db::Query q;
        q.SetDatabase(&conexao_);
        q.SQL().setLines({QStringLiteral("SELECT TO_CHAR(t.data_emissao, 'dd/mm/yyyy') data_emissao"),
                          QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL t WHERE t.id_nota_fiscal = :id_nota_fiscal")});
        q.ParamByName(QStringLiteral("id_nota_fiscal"))->SetAsInteger(nota.id);
        q.Open();
        // The issue date is passed as both start and end of the period, and the number as both
        // ends of its range, which narrows the export to this one note.
        const QString data = q.IsEmpty() ? QString() : q.Fields()[0]->AsString();
        // the note's own number and the company's own city
        const QString endereco = manager_.nfseExportaXml(data, data, nota.numero_documento, nota.numero_documento,
                                                         QStringLiteral("EMISSAO"), cidade, QStringLiteral("1"), cnpj);
        manager_.validaException(endereco);
        // inside the chosen folder, as the NF-e files are; the bare name would land beside it
        const QString arquivo = pasta + QLatin1Char('/') + nota.numero_documento + QStringLiteral(".xml");
        baixarArquivo(endereco, arquivo, false);
        // The downloaded file is read back and written again as UTF-8, so byte sequences that are
        // not valid UTF-8 come out as replacement characters. It is closed before gravar opens the
        // same path for truncation.
        QFile f(arquivo);
        if (!f.open(QIODevice::ReadOnly))
            throw ErroManager(QStringLiteral("Não foi possível ler o arquivo ") + arquivo);
        const QByteArray bytes = f.readAll();
        f.close();
        gravar(arquivo, QString::fromUtf8(bytes).toUtf8());
    });
}

// chave goes into the query without encoding because gravarPorChave has checked its form before it
// calls this lambda; the group and the CNPJ have no such check and are encoded.
void AcoesEDoc::exportarXmlCTe(const QString& chave, const QString& pasta)
{
    exportando(false, [&] {
        gravarPorChave(manager_, chave, pasta, [&] {
            return manager_.get(QStringLiteral("/ManagerAPIWeb/cte/xml?Grupo=") + framework::CodificaURL(grupo)
                                + QStringLiteral("&CNPJ=") + framework::CodificaURL(cnpj) + QStringLiteral("&chavenota=") + chave);
        });
    });
}

// Downloads a file the manager pointed to, straight into destino. Because the bytes land there at
// once, each refusal after the download removes the file before it throws, and a caller that gets
// no exception can rely on finding it.
void AcoesEDoc::baixarArquivo(const QString& endereco, const QString& destino, bool pdf)
{
    const QString url = endereco.trimmed();
    if (!enderecoDoManager(manager_.ServerURL, url))
        throw ErroManager(QStringLiteral("Endereço recusado: o arquivo não está no servidor do Manager e-Doc (") + url
                          + QStringLiteral(")"));
    net::HttpClient http;
    const net::HttpResponse r = http.download(url, destino);
    if (!r.ok()) {
        QFile::remove(destino);
        // An empty status line means that no HTTP answer came, so the transport error's text is
        // shown in its place.
        throw ErroManager(QStringLiteral("Falha ao baixar o arquivo ") + url + QStringLiteral(": ")
                          + (r.statusLine.isEmpty() ? r.error.message : r.statusLine));
    }
    // A redirect may have led elsewhere, so the address that finally answered is held to the same
    // rule as the one asked for.
    if (!r.effectiveUrl.isEmpty() && !enderecoDoManager(manager_.ServerURL, r.effectiveUrl)) {
        QFile::remove(destino);
        throw ErroManager(QStringLiteral("Endereço recusado: o arquivo não está no servidor do Manager e-Doc (") + r.effectiveUrl
                          + QStringLiteral(")"));
    }
    // A server can answer successfully with an error page, so the first five bytes must be the PDF
    // signature; a shorter file fails too. The file is closed before removal, since Windows does
    // not delete an open one.
    if (pdf) {
        QFile f(destino);
        const bool ehPdf = f.open(QIODevice::ReadOnly) && f.read(5) == "%PDF-";
        f.close();
        if (!ehPdf) {
            QFile::remove(destino);
            throw ErroManager(QStringLiteral("O arquivo recebido não é um PDF: ") + url);
        }
    }
}

// ---- e-mail resend

QStringList AcoesEDoc::emails(int entidade)
{
    // Takes only the addresses of type 'FA', sorted. An entity without one gives an empty list,
    // which reenviarEmail reports by name and number instead of sending.
    db::Query q;
    q.SetDatabase(&conexao_);
    q.SQL().setLines({QStringLiteral("SELECT e.id_entidade, e.email, e.tipo_mail, e.id_cliente_mail"),
                      QStringLiteral("  FROM TALVO_VEN.ENTIDADE_EMAIL e"),
                      QStringLiteral(" WHERE e.id_entidade = :id_entidade AND e.tipo_mail = 'FA'"),
                      QStringLiteral(" GROUP BY e.id_entidade, e.email, e.tipo_mail, e.id_cliente_mail"),
                      QStringLiteral(" ORDER BY e.email")});
    q.ParamByName(QStringLiteral("id_entidade"))->SetAsInteger(entidade);
    q.Open();
    QStringList r;
    for (; !q.Eof(); q.Next())
        r << q.FieldByName(QStringLiteral("EMAIL"))->AsString();
    return r;
}

bool AcoesEDoc::verificaSelecaoReenviarEmail(const std::vector<DocumentoAcao>& notas)
{
    avisaNaoAutorizadas(notas, [this](const QString& t) { aviso(t); }, QStringLiteral("Para a(s) nota(s) "),
                        QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de notas fiscais "
                                       "Autorizadas ou Canceladas! "),
                        QStringLiteral("Atenção! Selecione uma nota para prosseguir! "));
    return true;
}

bool AcoesEDoc::verificaSelecaoReenviarEmailCTe(const std::vector<DocumentoAcao>& ctes)
{
    avisaNaoAutorizadas(ctes, [this](const QString& t) { aviso(t); }, QStringLiteral("Para a(s) cte(s) "),
                        QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes "
                                       "Autorizadas ou Canceladas! "),
                        QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
    return true;
}

void AcoesEDoc::gerenciaReenvioemails(const std::vector<DocumentoAcao>& notas)
{
    // A failure with one note is logged inside reenviarEmail and not thrown, so the notes after it
    // still get their turn; only an abort ends the loop.
    for (const DocumentoAcao& n : notas)
        reenviarEmailNFe(n.chave_acesso, n.nome_dest, n.numero_documento, n.id_entidade_dest);
}

// Shared sending for both kinds of document; tipo brings the wording, the button flag and the call
// that sends. The try surrounds the whole address loop: if the second of three addresses fails,
// the first has been sent, the third is not tried and the error goes to the log in the error
// colour.
void AcoesEDoc::reenviarEmail(const EmailDocumento& tipo, const QString& nome, const QString& numero, int entidade)
{
    try {
        log(QStringLiteral("Configurando envio de email..."));
        log(QStringLiteral("Carregando parâmetros..."));
        const QStringList enderecos = emails(entidade);
        if (enderecos.isEmpty()) {
            log(tipo.semEmail + nome + tipo.rotuloSemEmail + numero, kCorErro);
            return;
        }
        for (const QString& email : enderecos) {
            log(QStringLiteral("Enviando email..."));
            const QString r = tipo.enviar(email);
            log(QStringLiteral("Recuperando retorno..."));
            manager_.validaException(r);
            // The manager's "OK," mark is taken out of a copy, and the rest of its answer opens
            // the line shown to the user.
            log(QString(r).remove(QStringLiteral("OK,")) + tipo.rotuloEnviado + numero + QStringLiteral(" ! Destinatário :") + nome,
                kCorSucesso);
        }
    } catch (const ui::SilentAbort&) {
        throw;
    } catch (const std::exception& e) {
        if (habilitaBotoes)
            habilitaBotoes(true, tipo.extras);
        log(textoDe(e), kCorErro);
    }
}

void AcoesEDoc::reenviarEmailNFe(const QString& chave, const QString& nome, const QString& numero, int entidade)
{
    const QString assunto = QStringLiteral("NOTA FISCAL ELETRÔNICA : ") + numero;
    const QString texto = QStringLiteral("Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica");
    // The lambda refers to the subject, text and key by reference; they stay valid because
    // reenviarEmail finishes sending before it returns.
    reenviarEmail({QStringLiteral("Não  existe email cadastrado para destinatário: "), QStringLiteral(", nota :"),
                   QStringLiteral("! Nota: "), true,
                   [&](const QString& email) {
                       return manager_.nfeEmail(email, chave, QString(), QString(), assunto, texto, QStringLiteral("1"));
                   }},
                  nome, numero, entidade);
}

void AcoesEDoc::reenviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, int entidade)
{
    const QString assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
    const QString texto = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
    reenviarEmail({QStringLiteral("Não existe email cadastrado para destinatário: "), QStringLiteral(", cte :"),
                   QStringLiteral("! CTe: "), false,
                   [&](const QString& email) {
                       // The CT-e mail is posted as name=value fields from here. The two copy
                       // fields are sent empty, as the note's mail also passes two empty strings.
                       const QStringList campos{QStringLiteral("EmailDestinatario=") + email, QStringLiteral("ChaveNota=") + chave,
                                                QStringLiteral("EmailCCo="),                 QStringLiteral("EmailCC="),
                                                QStringLiteral("Assunto=") + assunto,        QStringLiteral("Texto=") + texto,
                                                QStringLiteral("AnexaPDF=1")};
                       return manager_.postBlob(QStringLiteral("/ManagerAPIWeb/cte/email"), campos);
                   }},
                  nome, numero, entidade);
}

// nullopt covers both an unknown key and a row whose XML is null, since the query filters on the
// two together. The XML is handed over as UTF-8 bytes.
std::optional<AcoesEDoc::XmlRecebido> AcoesEDoc::xmlMDeExportado(const QString& chave)
{
    db::Query q;
    q.SetDatabase(&conexao_);
    q.SQL().setLines({QStringLiteral("SELECT chave, arquivo_zip_nome, arquivo_xml FROM TALVO_FIS.MDE_XMLNFE"),
                      QStringLiteral(" WHERE arquivo_xml IS NOT NULL AND chave = :chave")});
    q.ParamByName(QStringLiteral("chave"))->SetAsString(chave);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return XmlRecebido{q.FieldByName(QStringLiteral("ARQUIVO_ZIP_NOME"))->AsString(),
                       q.FieldByName(QStringLiteral("ARQUIVO_XML"))->AsString().toUtf8()};
}

// ---- CT-e cancellation

CancelamentoCTe::CancelamentoCTe(ManagerEdoc& manager, FluxoCTe& fluxo, BancoCTe& banco, db::Database& conexao)
    : manager_(manager)
    , fluxo_(fluxo)
    , banco_(banco)
    , conexao_(conexao)
{
}

void CancelamentoCTe::log(const QString& texto, const QColor& cor)
{
    if (exibirLog)
        exibirLog(texto, cor);
}

// Unlike the note's check, no document is left out along the way, so the plain emptiness of ctes
// decides the second warning. true is reached only when none of the warnings came, as aviso
// aborts.
bool CancelamentoCTe::verificaSelecaoCancelamentoCTe(const std::vector<CTeSelecionado>& ctes)
{
    auto aviso = [this](const QString& t) {
        if (avisar)
            avisar(t);
        ui::Abort();
    };
    QStringList fora;
    bool scan = false;
    for (const CTeSelecionado& c : ctes) {
        if (c.situacao != QLatin1String("A"))
            fora << c.numero_documento;
        if (c.forma_emissao == 3)
            scan = true;
    }
    avisosCancelamento(aviso, fora, ctes.empty(), scan && codigoModo != 3,
                       {QStringLiteral("da(s) CTe(s) "), QStringLiteral("CTe Autorizadas! "), QStringLiteral("uma CTe"),
                        QStringLiteral("CTe")});
    return true;
}

// Nothing happens without an accepted dialog. The service status is queried once, before the first
// CT-e. A refusal inside cancelarCTeManager returns and the loop goes on, while an error throws
// and leaves the remaining CT-es untouched.
void CancelamentoCTe::gerenciaCancelamentoCTe(const std::vector<CTeSelecionado>& ctes)
{
    if (!dialogoCancelamento || !dialogoCancelamento())
        return;
    if (consultarStatusServicoCTe)
        consultarStatusServicoCTe();
    for (const CTeSelecionado& c : ctes)
        cancelarCTeManager(c.id_cte);
}

// Cancels one CT-e in the same order as a note: fresh read, refusals, reversal in the database,
// manager, then commit or rollback.
void CancelamentoCTe::cancelarCTeManager(double idCte)
{
    db::Query q;
    q.SetDatabase(&conexao_);
    // The outer joins keep the CT-e when its issuer, state or category is missing, with '-03:00'
    // and 0 standing in for an absent time zone and flag. The company is an inner join: without it
    // no row comes back, and the CT-e is refused with the same message as one not authorised.
    q.SQL().setLines({QStringLiteral("SELECT c.id_cte, c.justificativa_cancelamento, c.data_cancelamento, c.situacao, c.chave_acesso,"),
                      QStringLiteral("       e.cpf_cnpj cnpj, nvl(c.data_cancelamento, sysdate) data_cancelamento_cte,"),
                      QStringLiteral("       nvl(uf.fuso_horario, '-03:00') fuso,"),
                      QStringLiteral("       nvl(ct.documento_emitido_fora_sistema, 0) documento_emitido_fora_sistema"),
                      QStringLiteral("  FROM talvo_fis.cte c, talvo_ven.entidade e, talvo_fis.empresa em, talvo_mat.estado uf,"),
                      QStringLiteral("       talvo_fis.categoria_cte ct"),
                      QStringLiteral(" WHERE c.id_cte = :id_cte"),
                      QStringLiteral("   AND e.id_entidade(+) = c.emitente_id_entidade"),
                      QStringLiteral("   AND em.codigo_empresa = c.codigo_empresa"),
                      QStringLiteral("   AND uf.uf(+) = em.uf"),
                      QStringLiteral("   AND ct.id_categoria_cte(+) = c.id_categoria_cte")});
    q.ParamByName(QStringLiteral("id_cte"))->SetAsFloat(idCte);
    q.Open();
    // Unlike the check's lambda of the same name, this one does not abort, so each use is followed
    // by a return.
    auto aviso = [this](const QString& t) {
        if (avisar)
            avisar(t);
    };
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("SITUACAO"))->AsString() != QLatin1String("A")) {
        aviso(QStringLiteral("Atenção! Somente é permitido cancelar uma CTe na situação \"Autorizada\"!"));
        return;
    }
    if (const QString recusa = recusaMDFeVinculado(
            conexao_, int(idCte), 0,
            QStringLiteral("Atenção! O CTe não poderá ser cancelado pois está ligado a um MDFe que está com a situação "));
        !recusa.isEmpty()) {
        aviso(recusa);
        return;
    }
    // A CT-e whose receivable title has been settled is refused before anything changes; the user
    // has to cancel the settlement first.
    if (banco_.cteComTituloRecebido(idCte)) {
        aviso(QStringLiteral("Atenção! O CTe não poderá ser cancelado pois existe titulo receber baixado. Por favor cancele a baixa "
                             "do Titulo se quiser continuar o Cancelamento!"));
        return;
    }
    const QString chave = q.FieldByName(QStringLiteral("CHAVE_ACESSO"))->AsString();
    const QString cnpj = q.FieldByName(QStringLiteral("CNPJ"))->AsString();
    const QString fuso = q.FieldByName(QStringLiteral("FUSO"))->AsString();
    const QString data = q.FieldByName(QStringLiteral("DATA_CANCELAMENTO_CTE"))->AsDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    const bool foraSistema = q.FieldByName(QStringLiteral("DOCUMENTO_EMITIDO_FORA_SISTEMA"))->AsInteger() != 0;
    banco_.setarSituacaoCTeProcessamento(idCte);
    if (!confirmado)
        return;
    // Filled in before the try because cteCancela sends the member's text; a blank one is replaced
    // by what the database gives for this CT-e.
    if (justificativa.trimmed().isEmpty())
        justificativa = banco_.justificativaCancelamentoCTe(idCte);
    try {
        log(QStringLiteral("Configurando Cancelamento..."));
        if (!conexao_.InTransaction())
            conexao_.StartTransaction();
        // Comes before the call to the manager, so a refusal by the database keeps the request
        // from being sent, and a refusal by the manager can still be rolled back.
        banco_.cancelarCTeBanco(idCte, data);
        if (foraSistema) {
            // nothing goes to the manager: the reversal is kept at once
            conexao_.Commit();
            return;
        }
        log(QStringLiteral("Carregando dados Cancelamento..."));
        log(QStringLiteral("Recebendo Retorno..."));
        const QString retorno = manager_.cteCancela(chave, justificativa, fuso, cnpj, grupo);
        manager_.validaException(retorno);
        QString mensagem;
        // A reply that fluxo_ rejects is an ordinary outcome: the reversal is rolled back, the
        // message is logged and the method returns, so the next CT-e is tried. Errors of other
        // types go to the outer handler, which throws and ends the run.
        try {
            fluxo_.validaRetornoCancelamentoCTe(retorno, idCte, justificativa, mensagem);
        } catch (const ErroManager&) {
            conexao_.Rollback();
            log(QString(), kCorSucesso);
            log(mensagem, kCorErro);
            return;
        }
        // Committed before the cancelled status is recorded, so a failure in that last step cannot
        // take back a reversal the manager has accepted.
        conexao_.Commit();
        fluxo_.setarSituacaoCTeCancelado(chave, QStringLiteral("N"), idCte);
    } catch (const std::exception& e) {
        if (erro)
            erro(QStringLiteral("Ocorreu um erro durante o cancelamento da CTe.") + kCR
                 + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"Progresso\" !"));
        // The commit may already have ended the transaction when the error came, so a rollback is
        // made only if one is still open.
        if (conexao_.InTransaction())
            conexao_.Rollback();
        throw ErroManager(textoDe(e));
    }
}

} // namespace talvo::edoc
