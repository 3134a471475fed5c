/*
 * Turns the selected CT-e rows into printed, mailed or checked output. ctesSaidaDaSelecao copies
 * the open query into plain structs, and the methods of SaidasCTeNativas work on those copies
 * through callbacks that the owner fills in. A preview splits the selection between one merged PDF
 * and two conference reports. A mailing goes from gerenciaReenvioEmailsCte, which picks the taker,
 * to enviarEmailCTe, which writes the files and sends to the taker's addresses. The check methods
 * must run before a mailing or export, since they stop the flow by aborting. Set avisar and
 * selecionarCTe first, because they have no default and are called without a test.
 */
#include "edoc/native/U_eDoc_Nativo_CTeSaidas.h"

#include "edoc/native/U_eDoc_Nativo_Interno.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/ui/Guard.h"

#include <QFile>
#include <QRegularExpression>

namespace talvo::edoc::nativo {

namespace {

const QColor kPreto(0, 0, 0);
const QColor kVermelho(255, 0, 0);
const QColor kVerde(0, 128, 0);

// Only a CT-e key names a temporary file.
bool chaveValida(const QString& chave)
{
    // The key is joined directly to pastaTemporaria to form a path, so it must be 44 digits. An
    // empty key fails too: previewCTe then leaves that CT-e out of the PDF, while enviarEmailCTe
    // raises an error.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch();
}

// Looks at the first letter alone, so a longer status beginning with A or C also passes.
// previewCTe and gerenciaReenvioEmailsCte compare the whole string instead. An empty status fails.
bool autorizadaOuCancelada(const QString& situacao)
{
    return situacao.startsWith(QLatin1Char('A')) || situacao.startsWith(QLatin1Char('C'));
}

// Lists the document numbers that block the operation: 10 with status A, 11 with R and 12 with P
// give "11,12". An empty selection also gives an empty text, so callers must test for that case
// themselves.
QString foraDeAutorizadaOuCancelada(const std::vector<CTeSaida>& selecao)
{
    QStringList numeros;
    for (const CTeSaida& c : selecao)
        if (!autorizadaOuCancelada(c.situacao))
            numeros << c.numero_documento;
    return numeros.join(QLatin1Char(','));
}

} // namespace

std::vector<CTeSaida> ctesSaidaDaSelecao(db::Query* selecao)
{
    // The position is the value of tomador_papel and the text is the column prefix: role 3 reads
    // DESTINATARIO_ID_ENTIDADE and DESTINATARIO_RAZAO_SOCIAL. Reordering this list would send mail
    // to the wrong party.
    static const char* papeis[5] = {"REMETENTE", "EXPEDIDOR", "RECEBEDOR", "DESTINATARIO", "TOMADOR"};
    std::vector<CTeSaida> ctes;
    // A missing or closed query counts as an empty selection, which the callers answer with their
    // own warning.
    if (!selecao || !selecao->Active())
        return ctes;
    auto campo = [selecao](const QString& nome) { return selecao->FieldByName(nome); };
    // Walks the caller's own query, so its cursor is left at the end.
    for (selecao->First(); !selecao->Eof(); selecao->Next()) {
        CTeSaida c;
        c.id_cte = campo(QStringLiteral("ID_CTE"))->AsFloat();
        c.numero_documento = campo(QStringLiteral("NUMERO_DOCUMENTO"))->AsString();
        c.situacao = campo(QStringLiteral("SITUACAO"))->AsString();
        c.forma_emissao = campo(QStringLiteral("FORMA_EMISSAO"))->AsInteger();
        c.documento_manual = campo(QStringLiteral("DOCUMENTO_MANUAL"))->AsInteger();
        c.chave_acesso = campo(QStringLiteral("CHAVE_ACESSO"))->AsString();
        c.arquivo_cte = campo(QStringLiteral("ARQUIVO_CTE"))->AsString();
        c.codigo_empresa = campo(QStringLiteral("CODIGO_EMPRESA"))->AsInteger();
        // Null must not become 0, because 0 is a valid role, the sender. The -1 fails the range
        // test in gerenciaReenvioEmailsCte.
        c.tomador_papel = campo(QStringLiteral("TOMADOR_PAPEL"))->IsNull() ? -1 : campo(QStringLiteral("TOMADOR_PAPEL"))->AsInteger();
        for (int i = 0; i < 5; ++i) {
            const QString p = QString::fromLatin1(papeis[i]);
            c.id_entidade[i] = campo(p + QStringLiteral("_ID_ENTIDADE"))->AsFloat();
            c.razao_social[i] = campo(p + QStringLiteral("_RAZAO_SOCIAL"))->AsString();
        }
        ctes.push_back(c);
    }
    return ctes;
}

QString NomeArquivoDactes(const QDateTime& quando)
{
    // MM is the month and mm the minutes, and hh runs to 24 hours: 14:07:09 ends the name in
    // 140709.pdf. Two calls within the same second give the same name.
    return QStringLiteral("Dactes") + quando.toString(QStringLiteral("ddMMyyyyhhmmss")) + QStringLiteral(".pdf");
}

// Installs working defaults that the owner may replace afterwards. The kit is held by reference
// and must outlive this object. A null banco makes enviarEmailCTe use frame::Data_Base().
SaidasCTeNativas::SaidasCTeNativas(fiscalkit::KitCTe& kit, db::Database* banco)
    : kit_(kit), banco_(banco)
{
    agora = [] { return QDateTime::currentDateTime(); };
    mesclarPDF = [](const QStringList& arquivos, const QString& nome) { return frame::MesclaPDF(arquivos, nome); };
    abrirArquivo = [](const QString& arquivo) { return frame::AbreArquivo(arquivo); };
    enviarAnexos = [this](const QString& xml, const QString& pdf) { return kit_.EnviarConhecimentoTomadorAnexos(xml, pdf); };
}

void SaidasCTeNativas::log(bool registrar, const QString& texto, const QColor& cor)
{
    if (registrar && exibirLog)
        exibirLog(texto, cor);
}

// Sorts the selection in one pass. CT-e that are authorised, cancelled or of emission form 5
// become PDFs; the rest have their ids stored under key 5 or 25 for the conference reports, which
// open last.
void SaidasCTeNativas::previewCTe()
{
    // Both keys are emptied first, otherwise ids from an earlier preview would show up in the
    // reports.
    frame::LimpaClausulaIn(5);
    frame::LimpaClausulaIn(25);
    if (habilitaBotoes)
        habilitaBotoes(false, false);
    contadorPagina = 0;
    bool conferencia = false;
    bool manual = false;
    try {
        const std::vector<CTeSaida> selecao = selecionarCTe ? selecionarCTe() : std::vector<CTeSaida>();
        if (selecao.empty()) {
            avisar(QStringLiteral("Nenhum Documento Selecionado para ser Impresso!"));
            // The abort ends in the catch below, so the buttons come back, and no report opens
            // because both flags are still false.
            ui::Abort();
        }
        QStringList arquivos;
        for (const CTeSaida& c : selecao) {
            // FS-DA: the DACTE printed in contingency is the document itself.
            if (c.situacao != QLatin1String("A") && c.situacao != QLatin1String("C") && c.forma_emissao != 5) {
                // With status R and form 1, a CT-e goes to key 5 when documento_manual is 0 and to
                // key 25 otherwise. With form 5 it never gets here, whatever its status.
                const int chave = c.documento_manual != 0 ? 25 : 5;
                frame::InsereClausulaIn(chave, c.id_cte);
                (chave == 25 ? manual : conferencia) = true;
                continue;
            }
            if (!chaveValida(c.chave_acesso))
                continue;
            const QString arquivo = pastaTemporaria + c.chave_acesso + QStringLiteral(".pdf");
            kit_.ExportarDACTEParaPDF(c.arquivo_cte, QString(), arquivo, 1);
            arquivos << arquivo;
        }
        // When all the CT-e went to the conference keys there is nothing to merge, and no file is
        // opened.
        if (!arquivos.isEmpty())
            abrirArquivo(mesclarPDF(arquivos, NomeArquivoDactes(agora())));
    } catch (...) {
        // The PDF part opens nothing when it fails; the conference reports still come.
    }
    if (habilitaBotoes)
        habilitaBotoes(true, false);
    // The reports count pages from here, so the counter is reset again just before they open.
    contadorPagina = 0;
    if (conferencia && mostrarConferencia)
        mostrarConferencia(0);
    if (manual && mostrarConferencia)
        mostrarConferencia(1);
}

// Mailing right after an authorisation skips both checks, since gerenciaReenvioEmailsCte then
// passes over whatever is not authorised.
void SaidasCTeNativas::verificaSelecaoReenviarEmailCTe(const std::vector<CTeSaida>& selecao, bool pEnviandoAposAutorizacao)
{
    if (pEnviandoAposAutorizacao)
        return;
    // The refused numbers are tested before the empty selection. An empty selection yields no
    // numbers, so it falls through to its own message below.
    const QString numeros = foraDeAutorizadaOuCancelada(selecao);
    if (!numeros.isEmpty()) {
        avisar(QStringLiteral("Para a(s) cte(s) ") + numeros
               + QStringLiteral(" selecionada(s) não é permitido envio de email! Somente é permitido enviar e-mail de CTes Autorizadas ou Canceladas! "));
        ui::Abort();
    }
    if (selecao.empty()) {
        avisar(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
        ui::Abort();
    }
}

// Applies the same two tests as the mail check, but with no exemption after an authorisation.
void SaidasCTeNativas::verificaSelecaoExportaXMLCTe(const std::vector<CTeSaida>& selecao)
{
    const QString numeros = foraDeAutorizadaOuCancelada(selecao);
    if (!numeros.isEmpty()) {
        avisar(QStringLiteral("A(s) CTe(s) ") + numeros
               + QStringLiteral(" selecionada(s) não podem ser exportadas! Somente é permitido exportar XML de CTes Autorizadas ou Canceladas! "));
        ui::Abort();
    }
    if (selecao.empty()) {
        avisar(QStringLiteral("Atenção! Selecione uma CTe para prosseguir! "));
        ui::Abort();
    }
}

// Mails the CT-e one by one. enviarEmailCTe turns ordinary errors into log lines, so one failure
// does not keep the following CT-e from being mailed; a silent abort does end the loop.
void SaidasCTeNativas::gerenciaReenvioEmailsCte(const std::vector<CTeSaida>& selecao, bool pEnviandoAposAutorizacao)
{
    for (const CTeSaida& c : selecao) {
        if (pEnviandoAposAutorizacao && c.situacao != QLatin1String("A"))
            continue;
        double entidade = 0;
        QString nome;
        // The arrays have five entries, so a role outside 0 to 4 must not index them. The call
        // then goes on with entity 0 and an empty name.
        if (c.tomador_papel >= 0 && c.tomador_papel <= 4) {
            entidade = c.id_entidade[c.tomador_papel];
            nome = c.razao_social[c.tomador_papel];
        }
        enviarEmailCTe(c.chave_acesso, !pEnviandoAposAutorizacao, QStringList{c.arquivo_cte}, c.codigo_empresa, nome,
                       c.numero_documento, entidade);
    }
}

// Writes the XML and its DACTE to the temporary folder, then sends both to the addresses found for
// the entity. registrar decides whether the steps appear in the log.
void SaidasCTeNativas::enviarEmailCTe(const QString& chave, bool registrar, const QStringList& xml, int codigoEmpresa,
                                      const QString& nome, const QString& numero, double idEntidade)
{
    try {
        // Thrown inside the try so that the handler below logs it with the CT-e number.
        if (!chaveValida(chave))
            throw std::runtime_error(QStringLiteral("Chave de acesso inválida no CTe %1").arg(numero).toStdString());
        const QString xmlFile = pastaTemporaria + chave + QStringLiteral(".xml");
        const QString pdfFile = pastaTemporaria + chave + QStringLiteral(".pdf");
        QFile arquivo(xmlFile);
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw std::runtime_error(QStringLiteral("Não foi possível gravar %1").arg(xmlFile).toStdString());
        arquivo.write(xml.join(QLatin1Char('\n')).toUtf8());
        // Closing flushes the buffered text, so the XML is complete on disk before it is attached.
        arquivo.close();
        kit_.ExportarDACTEParaPDF(xml.join(QLatin1Char('\n')), QString(), pdfFile, 1);
        const QString assunto = QStringLiteral("Envio de Conhecimento Transporte Eletrônico CT-e: ") + numero;
        const QString mensagem = QStringLiteral("Segue em anexo o XML e o PDF do Conhecimento Transporte Eletrônico");
        log(registrar, QStringLiteral("Configurando envio de email..."), kPreto);
        log(registrar, QStringLiteral("Carregando parâmetros..."), kPreto);

        db::Query q_email;
        q_email.SetDatabase(banco_ ? banco_ : &frame::Data_Base());
        // There is no join between the two tables: the company's SMTP settings are repeated beside
        // each address of the entity, so one row holds what one mail needs.
        q_email.SQL().setLines({QStringLiteral("SELECT e.email, p.servidor_smtp, p.email_remetente, p.porta_smtp, p.usuario_aut_smtp, p.senha_email"),
                                QStringLiteral("  FROM talvo_ven.entidade_email e, talvo_nfe.parametros p"),
                                QStringLiteral(" WHERE e.id_entidade = :id_entidade"), QStringLiteral("   AND e.tipo_mail = 'FA'"),
                                QStringLiteral("   AND p.codigo_empresa = :codigo_empresa"),
                                QStringLiteral(" ORDER BY e.id_entidade_email")});
        q_email.ParamByName(QStringLiteral("id_entidade"))->SetAsFloat(idEntidade);
        q_email.ParamByName(QStringLiteral("codigo_empresa"))->SetAsFloat(codigoEmpresa);
        q_email.Open();
        if (q_email.Eof())
            log(registrar, QStringLiteral("Não existe email cadastrado para destinatário: ") + nome + QStringLiteral(", cte :") + numero,
                kVermelho);
        for (; !q_email.Eof(); q_email.Next()) {
            log(registrar, QStringLiteral("Enviando email..."), kPreto);
            auto campo = [&q_email](const char* n) { return q_email.FieldByName(QString::fromLatin1(n))->AsString(); };
            // This is the kit's own settings object, not a copy. It is refilled for each address,
            // and the copy lists are cleared so that nothing set earlier receives the mail.
            mail::EmailSettings& s = kit_.EmailSettings;
            s.ServidorSmtp = campo("servidor_smtp");
            s.Porta = q_email.FieldByName(QStringLiteral("porta_smtp"))->AsInteger();
            s.EmailRemetente = campo("email_remetente");
            s.Usuario = campo("usuario_aut_smtp");
            s.Senha = campo("senha_email");
            s.EmailDestinatario = campo("email");
            s.CC.clear();
            s.CCo.clear();
            s.Assunto = assunto;
            s.Mensagem = mensagem;
            enviarAnexos(xmlFile, pdfFile);
            // log() stays quiet when registrar is false, so the log is called directly with an
            // empty text.
            if (registrar)
                log(registrar, QStringLiteral("Recuperando retorno..."), kPreto);
            else if (exibirLog)
                exibirLog(QString(), kPreto);
            log(registrar, QStringLiteral("! CTe: ") + numero + QStringLiteral(" ! Destinatário :") + nome, kVerde);
        }
    } catch (const ui::SilentAbort&) {
        // A silent abort is not an error to report, so it leaves before the next handler can log
        // it.
        throw;
    } catch (const std::exception& e) {
        if (habilitaBotoes)
            habilitaBotoes(true, false);
        log(registrar, textoErro(e), kVermelho);
    }
}

} // namespace talvo::edoc::nativo
