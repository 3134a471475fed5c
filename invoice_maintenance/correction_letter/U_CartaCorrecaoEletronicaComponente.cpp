/*
 * Carries a correction letter through the NF-e kit by overriding the steps that the base window
 * calls. FormShow builds the kit for the note's company, and every later kit call depends on it.
 * The consultation and the transmission return nothing: they leave their outcome in inherited
 * fields such as status_, motivo_, protocolo_ and xmlCarta_. Mailing and previewing start instead
 * from the XML recorded in the current MainTable row, and both go through arquivoXmlCarta, which
 * refuses a row without XML.
 */
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"

#include "edoc/U_ControleTipoDocumento.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ListaNotasFiscais.h"
#include "platform/mail/Smtp.h"
#include "platform/ui/Dialogs.h"

#include <QFile>

namespace talvo::invoice_maintenance {

TF_CartaCorrecaoEletronicaComponente* F_CartaCorrecaoEletronicaComponente = nullptr;

TF_CartaCorrecaoEletronicaComponente::TF_CartaCorrecaoEletronicaComponente(QWidget* parent)
    : TF_CartaCorrecaoEletronica(parent)
{
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronicaComponente"));
    B_Print->SetVisible(true);
    Imprime1->setVisible(true);
    Q_EmailEmpresa = novaConsulta(this, "Q_EmailEmpresa", {
        "SELECT /*PRG# 8994*/ P.SERVIDOR_SMTP, P.EMAIL_REMETENTE, P.PORTA_SMTP, P.USUARIO_AUT_SMTP, P.SENHA_EMAIL",
        "  FROM TALVO_NFE.PARAMETROS P",
        " WHERE P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    });
}

TF_CartaCorrecaoEletronicaComponente::~TF_CartaCorrecaoEletronicaComponente()
{
    // The global is cleared only when it points at this instance, so destroying another window of
    // the class leaves it alone. The text-entry window tests this pointer for null before it
    // sends.
    if (F_CartaCorrecaoEletronicaComponente == this)
        F_CartaCorrecaoEletronicaComponente = nullptr;
}

void TF_CartaCorrecaoEletronicaComponente::FormShow(QObject* Sender)
{
    // The kit is created after the base has shown the window, from the company of the current
    // Q_NFe row. spdNFe is null until then, so no consultation, sending or printing may come
    // before it. Each showing replaces the previous kit, and the unique_ptr frees the old one.
    TF_CartaCorrecaoEletronica::FormShow(Sender);
    spdNFe = edoc::CriarComponenteNFe(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(), PastaConfiguracao);
}

void TF_CartaCorrecaoEletronicaComponente::aposNovaCarta()
{
    // The id is copied before Close because it comes from the very row that is being closed.
    // Reopening with the same id reads the note again after the new letter.
    const QVariant nota = Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->Value();
    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetValue(nota);
    Q_NFe->Open();
}

// Lets the database function turn a situation letter into its text, cut to 100 characters.
// transmitir compares this text with comparacaoAutorizada(), so a change of wording or case in the
// database would make a registered letter look refused.
QString TF_CartaCorrecaoEletronicaComponente::descricaoSituacao(const QString& letra)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral(" SELECT substr(talvo_nfe.descricao_situacao(:situacao, 'NF'),1,100) descricao_situacao "),
                      QStringLiteral("   FROM dual")});
    q.ParamByName(QStringLiteral("situacao"))->SetAsString(letra);
    q.Open();
    return q.FieldByName(QStringLiteral("descricao_situacao"))->AsString();
}

void TF_CartaCorrecaoEletronicaComponente::consultar()
{
    const QString retorno = spdNFe->ConsultarNF(chave());
    validaException(retorno, QString());
    edoc::TRetornoManager r;
    try {
        r = edoc::LerRetornoConsultaDocumento(retorno);
        // The order matters: situacao arrives as the numeric status and must be copied to
        // codigoRetorno before the last assignment replaces it with the situation letter. That
        // letter is what descricaoSituacao expects below.
        r.codigoRetorno = r.situacao;
        r.descricaoRetorno = r.descricaoSituacao;
        r.situacao = edoc::RetornaSituacaoCStat(r.codigoRetorno.toInt());
    } catch (const std::exception& e) {
        // A reply that can't be read is rethrown with a heading for the user, and the parser's own
        // message follows after the line break.
        throw std::runtime_error((QStringLiteral("Atenção! O Manager eDoc encontrou problemas com este documento! "
                                                 "Verifique! \r")
                                  + QString::fromUtf8(e.what()))
                                     .toStdString());
    }
    motivo_ = r.descricaoRetorno;
    status_ = descricaoSituacao(r.situacao);
    exibirLog(motivo_, ui::clBlack);
}

// Sends the text as event number idEvento and judges the reply by the description of its
// situation. Only on success are mensagem_, protocolo_ and xmlCarta_ filled in.
void TF_CartaCorrecaoEletronicaComponente::transmitir(const QString& correcao)
{
    const QString fuso = Q_NFe->FieldByName(QStringLiteral("FUSO_HORARIO"))->AsString();
    // The event time is the server's clock moved to the note's time zone and written without an
    // offset, so the zone itself goes along as the last argument.
    const QString retorno = spdNFe->EnviarCCe(chave(), correcao,
                                              edoc::NoFusoHorario(frame::DataServidor(), fuso)
                                                  .toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss")),
                                              Q_NFe->FieldByName(QStringLiteral("CODIGO_ORGAO_SEFAZ"))->AsString(),
                                              QStringLiteral("0"), idEvento, fuso);
    validaException(retorno, QString());
    edoc::TRetornoManager r;
    edoc::LerRetornoEnvioEvento(retorno, r);
    status_ = descricaoSituacao(edoc::RetornaSituacaoEventoCStat(r.situacao.toInt()));
    if (status_ != comparacaoAutorizada()) {
        // On a refusal status_ changes meaning: it holds the raw return code instead of a
        // description, and the reason goes to the log in red.
        status_ = r.situacao;
        exibirLog(r.descricaoRetorno, ui::clRed);
        return;
    }
    mensagem_ = r.descricaoRetorno;
    exibirLog(mensagem_, ui::clGreen);
    protocolo_ = r.protocolo;
    // The folder and the key are joined without a separator, so DiretorioXmlDestinatario() has to
    // end with one.
    QFile arquivo(spdNFe->DiretorioXmlDestinatario() + chave() + QStringLiteral("-cce.xml"));
    if (arquivo.open(QIODevice::ReadOnly))
        xmlCarta_ = QString::fromUtf8(arquivo.readAll());
    else
        // Registered all the same: recorded, but without the file to mail or print.
        exibirLog(QStringLiteral("Arquivo da CCe registrada não encontrado: ") + arquivo.fileName(), ui::clRed);
}

// Writes the XML of the current MainTable row to a file named after the note's key and returns its
// path. It throws when the row has no XML or the folder could not be made, which stops the callers
// before they reach the kit.
QString TF_CartaCorrecaoEletronicaComponente::arquivoXmlCarta()
{
    const QString xml = MainTable->FieldByName(QStringLiteral("XML"))->AsString();
    if (xml.isEmpty())
        throw std::runtime_error("A CCe foi registrada sem o seu XML; não há o que enviar ou imprimir.");
    const QString pasta = PastaTemporaria();
    if (pasta.isEmpty())
        throw std::runtime_error("Não foi possível criar a pasta temporária do usuário.");
    const QString arquivo = pasta + u'/' + chave() + QStringLiteral(".xml");
    GravaXmlDocumento(arquivo, xml);
    return arquivo;
}

// Mails the current letter as a PDF and an XML, both named after the key in the temporary folder.
// The XML comes first, so a letter without it fails before anything is exported or configured.
void TF_CartaCorrecaoEletronicaComponente::enviaEmail(const QString& email)
{
    const QString xml = arquivoXmlCarta();
    const QString pdf = PastaTemporaria() + u'/' + chave() + QStringLiteral(".pdf");
    spdNFe->ExportarCCe(MainTable->FieldByName(QStringLiteral("XML"))->AsString(), pdf);
    exibirLog(QStringLiteral("Configurando envio de email..."), ui::clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), ui::clBlack);
    // The query is closed and reopened for each message, so the company's current mail parameters
    // are used.
    Q_EmailEmpresa->Close();
    Q_EmailEmpresa->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetAsFloat(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_EmailEmpresa->Open();
    mail::EmailSettings& s = spdNFe->EmailSettings;
    s.ServidorSmtp = Q_EmailEmpresa->FieldByName(QStringLiteral("SERVIDOR_SMTP"))->AsString();
    s.Porta = Q_EmailEmpresa->FieldByName(QStringLiteral("PORTA_SMTP"))->AsInteger();
    s.Autenticacao = true;
    s.TimeOut = 60000;
    s.QtdeTentativas = 2;
    s.UseTLS = mail::utUseRequireTLS;
    s.EmailRemetente = Q_EmailEmpresa->FieldByName(QStringLiteral("EMAIL_REMETENTE"))->AsString();
    s.Usuario = Q_EmailEmpresa->FieldByName(QStringLiteral("USUARIO_AUT_SMTP"))->AsString();
    s.Senha = Q_EmailEmpresa->FieldByName(QStringLiteral("SENHA_EMAIL"))->AsString();
    s.EmailDestinatario = email;
    // The settings belong to the kit and outlive this call, so copy recipients left from an
    // earlier use are emptied before sending.
    s.CC.clear();
    s.CCo.clear();
    s.Assunto = QStringLiteral("Envio de Nota Fiscal Eletrônica");
    s.Mensagem = QStringLiteral("Segue em anexo o XML da Carta de Correção Eletrônica");
    spdNFe->EnviarNotaDestinatarioAnexos(pdf, xml);
    exibirLog(QStringLiteral("Enviando email..."), ui::clBlack);
}

void TF_CartaCorrecaoEletronicaComponente::B_PreviewClick(QObject*)
{
    // Called for its check and for the file it writes; the returned path isn't needed, since the
    // kit prints from the XML text.
    arquivoXmlCarta();
    spdNFe->ImprimirCCe(MainTable->FieldByName(QStringLiteral("XML"))->AsString());
    const QString pdf = PastaTemporaria() + u'/' + chave() + QStringLiteral(".pdf");
    if (QFile::exists(pdf))
        frame::AbreArquivo(pdf);
}

void TF_CartaCorrecaoEletronicaComponente::B_PrintClick(QObject* Sender)
{
    B_PreviewClick(Sender);
}

} // namespace talvo::invoice_maintenance
