#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronica.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/ListaNotasFiscais.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaDetalhe.h"
#include "invoice_maintenance/correction_letter/U_CartaCorrecaoEletronicaImpressao.h"
#include "framework/CodificaURL.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCoreApplication>
#include <QFile>
#include <QUrl>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

TF_CartaCorrecaoEletronica* F_CartaCorrecaoEletronica = nullptr;

namespace {

// The correction of an event (xCorrecao): 15 to 1000 characters.
constexpr int kMinimoCorrecao = 15;
constexpr int kMaximoCorrecao = 1000;

// A failure the send has already reported in its own box.
class FalhaInformada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

QString campo(db::DataSet* q, const char* nome)
{
    return q->FieldByName(QLatin1String(nome))->AsString();
}

} // namespace

TF_CartaCorrecaoEletronica::TF_CartaCorrecaoEletronica(QWidget* parent) : framework::TF_EntryGrid5(parent)
{
    setObjectName(QStringLiteral("F_CartaCorrecaoEletronica"));
    SetCaption(QStringLiteral("Carta de Correção Eletrônica "));
    for (auto* b : {B_Altera, B_Exclui, B_Localiza, B_Filtro})
        b->SetVisible(false);
    for (auto* m : {Altera1, Exclui1, Filtro1})
        m->setVisible(false);
    B_Print->SetCaption(QStringLiteral("Im&prime"));
    B_Print->SetHint(QStringLiteral("Imprimir CCe"));

    auto* barra = Template_Panel1->findChild<dataaware::TToolBar*>(QStringLiteral("Template_ToolBar1"));
    B_ReenviarEmail = new dataaware::TSpeedButton(QStringLiteral("B_ReenviarEmail"), QStringLiteral("&Reenviar Email"),
                                                  QStringLiteral("Reenviar Email"), barra);
    B_Preview = new dataaware::TSpeedButton(QStringLiteral("B_Preview"), QStringLiteral("Pre&view"),
                                            QStringLiteral("Preview CCe"), barra);
    barra->insertBefore(B_ReenviarEmail, B_Print);
    barra->insertBefore(B_Preview, B_Print);

    MainTable->SQL().setLines({
        QStringLiteral("SELECT /*PRG# 8994*/ C.*, N.ID_NOTA_FISCAL CODIGO, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO,"),
        QStringLiteral("       N.CHAVE_ACESSO, N.DATA_EMISSAO, N.DATA_SAIDA_ENTRADA, N.ID_ENTIDADE_DEST CODIGO_ENTIDADE,"),
        QStringLiteral("       N.NOME_DEST, N.VALOR_TOTAL, N.SITUACAO, N.CODIGO_EMPRESA,"),
        QStringLiteral("       TO_CHAR(C.DATA_CRIACAO, 'DD/MM/YYYY') || '  ' || C.USUARIO_CRIACAO CRIACAO,"),
        QStringLiteral("       TO_CHAR(C.DATA_ULTIMO_EMAIL, 'DD/MM/YYYY') || '  ' || C.USUARIO_ULTIMO_EMAIL EMAIL"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL N"),
        QStringLiteral("  LEFT JOIN TALVO_NFE.NOTA_FISCAL_CCE C ON C.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
        QStringLiteral(" ORDER BY C.SEQUENCIAL_EVENTO"),
    });
    UPD_MainTable->ModifySQL().setLines({
        QStringLiteral("UPDATE /*PRG# 8994*/ TALVO_NFE.NOTA_FISCAL_CCE"),
        QStringLiteral("   SET DATA_ULTIMO_EMAIL = :DATA_ULTIMO_EMAIL, USUARIO_ULTIMO_EMAIL = :USUARIO_ULTIMO_EMAIL"),
        QStringLiteral(" WHERE ID_NOTA_FISCAL_CCE = :OLD_ID_NOTA_FISCAL_CCE"),
    });
    UPD_MainTable->InsertSQL().setLines({QStringLiteral("SELECT 1 FROM DUAL")});
    UPD_MainTable->DeleteSQL().setLines({QStringLiteral("SELECT 1 FROM DUAL")});
    MainTable->AfterScroll = [this](db::DataSet&) { AtivaBotoes(); };

    Q_NFe = novaConsulta(this, "Q_NFe", {
        "SELECT /*PRG# 8994*/ N.ID_NOTA_FISCAL, N.ESPECIE, N.SERIE, N.NUMERO_DOCUMENTO, N.CHAVE_ACESSO, N.DATA_EMISSAO,",
        "       N.DATA_SAIDA_ENTRADA, N.ID_ENTIDADE_DEST CODIGO_ENTIDADE, N.NOME_DEST, N.VALOR_TOTAL, N.SITUACAO,",
        "       N.CODIGO_EMPRESA, N.TIPO_DOCUMENTO, E.UF, NVL(UF.CODIGO_ORGAO_SEFAZ, UF.CODIGO_IBGE) CODIGO_ORGAO_SEFAZ,",
        "       UF.FUSO_HORARIO, E.RAZAO_SOCIAL, TALVO.SO_NUMERO(E.CGC) CNPJ_EMITENTE_NFE,",
        "       (SELECT C.XML FROM TALVO_NFE.NOTA_FISCAL_CCE C WHERE C.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL",
        "           AND C.SEQUENCIAL_EVENTO = (SELECT MAX(C2.SEQUENCIAL_EVENTO) FROM TALVO_NFE.NOTA_FISCAL_CCE C2",
        "                                       WHERE C2.ID_NOTA_FISCAL = N.ID_NOTA_FISCAL)) XML_CCE",
        "  FROM TALVO_NFE.NOTA_FISCAL N",
        "  LEFT JOIN TALVO_FIS.EMPRESA E ON E.CODIGO_EMPRESA = N.CODIGO_EMPRESA",
        "  LEFT JOIN TALVO_MAT.ESTADO UF ON UF.UF = E.UF",
        " WHERE N.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
    });
    Q_Parametros = novaConsulta(this, "Q_Parametros", {"SELECT * FROM TALVO_NFE.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"});
    Q_DadosEmail = novaConsulta(this, "Q_DadosEmail", {
        "SELECT /*PRG# 8994*/ E.EMAIL FROM TALVO_VEN.ENTIDADE_EMAIL E",
        " WHERE E.TIPO_MAIL = 'FA' AND E.ID_ENTIDADE = :ID_ENTIDADE",
        " ORDER BY E.ID_ENTIDADE_EMAIL",
    });

    Q_UsuarioPreferencias = novaConsulta(this, "Q_UsuarioPreferencias", {
        "SELECT /*PRG# 8994*/ P.ID_USUARIO_PREFERENCIAS, P.UTILIZA_IMPRESSAO_EDOC, P.IMPRESSORA, P.ID_ENTIDADE",
        "  FROM TALVO.USUARIO_PREFERENCIAS P, TALVO_RH.FUNCIONARIO F",
        " WHERE F.ID_ENTIDADE = P.ID_ENTIDADE",
        "   AND UPPER(TRIM(F.USERNAME)) = UPPER(TRIM(USER))",
    });

    lblNota = new QLabel(this);
    lblNota->setObjectName(QStringLiteral("lblNota"));
    lblCodigo = new QLabel(this);
    lblData = new QLabel(this);
    DBGrid1 = new dataaware::TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->SetDataSource(DS_MainTable);
    DBGrid1->SetReadOnly(true);
    DBGrid1->SetColumns({
        {QStringLiteral("SEQUENCIAL_EVENTO"), QStringLiteral("Id Evento")},
        {QStringLiteral("NUMERO_PROTOCOLO"), QStringLiteral("Protocolo")},
        {QStringLiteral("DATA_REGISTRO_EVENTO"), QStringLiteral("Registrado em")},
        {QStringLiteral("CRIACAO"), QStringLiteral("Criado em")},
        {QStringLiteral("TEXTO_CORRECAO"), QStringLiteral("Texto Correção")},
        {QStringLiteral("EMAIL"), QStringLiteral("Último Email")},
    });
    // A letter never e-mailed stands out in red.
    DBGrid1->SetRowColorRule([](const dataaware::GridRow& linha) {
        dataaware::RowColors cores;
        if (linha.selected()) {
            cores.foreground = Qt::white;
            cores.background = QColor(10, 36, 106);
        } else {
            cores.foreground = linha.text(QStringLiteral("EMAIL")).trimmed().isEmpty() ? Qt::red : Qt::black;
        }
        return cores;
    });
    auto* corpo = new QWidget(this);
    auto* coluna = new QVBoxLayout(corpo);
    for (QWidget* w : std::initializer_list<QWidget*>{lblNota, lblCodigo, lblData})
        coluna->addWidget(w);
    coluna->addWidget(DBGrid1, 1);
    formLayout()->addWidget(corpo, 1);

    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_ReenviarEmail->OnClick = [this](QObject* s) { B_ReenviarEmailClick(s); };
    B_Preview->OnClick = [this](QObject* s) { B_PreviewClick(s); };
    if (!F_CartaCorrecaoEletronicaDetalhe)
        F_CartaCorrecaoEletronicaDetalhe = new TF_CartaCorrecaoEletronicaDetalhe();
    resize(820, 460);
}

TF_CartaCorrecaoEletronica::~TF_CartaCorrecaoEletronica()
{
    delete F_CartaCorrecaoEletronicaDetalhe;
    F_CartaCorrecaoEletronicaDetalhe = nullptr;
    if (F_CartaCorrecaoEletronica == this)
        F_CartaCorrecaoEletronica = nullptr;
}

TF_CartaCorrecaoEletronicaDetalhe* TF_CartaCorrecaoEletronica::detalhe() const
{
    return F_CartaCorrecaoEletronicaDetalhe;
}

QString TF_CartaCorrecaoEletronica::textoDigitado() const
{
    // The memo's lines end by CR LF, as the user's keyboard gave them.
    QString texto = detalhe()->cxMemoTextoCorrecao->Text();
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\n', QStringLiteral("\r\n"));
}

double TF_CartaCorrecaoEletronica::idNota() const
{
    return Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat();
}

QString TF_CartaCorrecaoEletronica::chave() const
{
    return campo(Q_NFe, "CHAVE_ACESSO");
}

void TF_CartaCorrecaoEletronica::gerenciarCCE(qint32 id_nota_fiscal, qint16& qtdeCCe)
{
    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id_nota_fiscal);
    Q_NFe->Open();
    Q_NFe->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral(",0.00"));
    if (campo(Q_NFe, "SITUACAO") != QLatin1String("A")) {
        ui::MessageBox(QStringLiteral("Somente é possível gerar carta de correção eletrônica para NFe Autorizada!"),
                       QStringLiteral("Atenção"), ui::MB_ICONWARNING);
        ui::Abort();
    }
    const bool saida = Q_NFe->FieldByName(QStringLiteral("TIPO_DOCUMENTO"))->AsInteger() == 1;
    lblNota->setText(QStringLiteral("%1   %2 %3 nº %4   Chave: %5")
                         .arg(campo(Q_NFe, "ID_NOTA_FISCAL"), campo(Q_NFe, "ESPECIE"), campo(Q_NFe, "SERIE"),
                              campo(Q_NFe, "NUMERO_DOCUMENTO"), chave()));
    lblCodigo->setText((saida ? QStringLiteral("Código Cliente") : QStringLiteral("Código Fornecedor")) + QStringLiteral(": ")
                       + campo(Q_NFe, "CODIGO_ENTIDADE") + QStringLiteral("   ") + campo(Q_NFe, "NOME_DEST")
                       + QStringLiteral("   Valor: ") + Q_NFe->FieldByName(QStringLiteral("VALOR_TOTAL"))->DisplayText());
    lblData->setText(QStringLiteral("Data Emissão: ") + campo(Q_NFe, "DATA_EMISSAO") + QStringLiteral("   ")
                     + (saida ? QStringLiteral("Data Saída") : QStringLiteral("Data Entrada")) + QStringLiteral(": ")
                     + campo(Q_NFe, "DATA_SAIDA_ENTRADA"));
    MainTable->Close();
    MainTable->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsInteger(id_nota_fiscal);
    idEvento = qint16(ProximoEventoCCe(id_nota_fiscal, eventoMinimo_));
    ShowModal();
    qtdeCCe = 0;
    if (MainTable->Active())
        for (int i = 0; i < MainTable->RecordCount(); ++i)
            if (!MainTable->rowValue(i, MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL_CCE"))->Index()).isNull())
                ++qtdeCCe;
}

void TF_CartaCorrecaoEletronica::FormShow(QObject* Sender)
{
    framework::TF_EntryGrid5::FormShow(Sender);
    protocolo_.clear();
    statusEmail_ = false;
    Q_Parametros->Close();
    Q_Parametros->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetAsFloat(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_Parametros->Open();
    Q_UsuarioPreferencias->Close();
    Q_UsuarioPreferencias->Open();
    AtivaBotoes();
}

void TF_CartaCorrecaoEletronica::AtivaBotoes()
{
    const bool carta = MainTable->Active() && !MainTable->IsEmpty()
        && !MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL_CCE"))->IsNull();
    for (auto* b : {B_Print, B_ReenviarEmail, B_Preview})
        b->SetEnabled(carta);
    Imprime1->SetEnabled(carta);
}

void TF_CartaCorrecaoEletronica::B_NovoClick(QObject*)
{
    detalhe()->limparFormulario();
    detalhe()->vEmpresa = Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger();
    detalhe()->ShowModal();
    aposNovaCarta();
    AtivaBotoes();
}

void TF_CartaCorrecaoEletronica::exibirLog(const QString& texto, ui::TColor cor)
{
    detalhe()->logProgresso->AddLine(texto, cor, cor == ui::clRed);
    if (detalhe()->isVisible())
        detalhe()->logProgresso->setFocus();
    QCoreApplication::processEvents();
}

void TF_CartaCorrecaoEletronica::setarParametrosCookie()
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({
        QStringLiteral("SELECT P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO, P.EDOC_SENHA, P.EDOC_DELIMITADOR,"),
        QStringLiteral("       TALVO.SO_NUMERO(E.CGC) CNPJ"),
        QStringLiteral("  FROM TALVO_NFE.PARAMETROS P, TALVO_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = P.CODIGO_EMPRESA AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    });
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsFloat(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    q.Open();
    ServerURL = QStringLiteral("http://") + campo(&q, "EDOC_HOST") + u':' + campo(&q, "EDOC_PORTA");
    Delimitador = campo(&q, "EDOC_DELIMITADOR");
    cookie_ = QStringLiteral("ManagerAPIWeb=cnpj=") + campo(&q, "CNPJ") + QStringLiteral("&grupo=") + campo(&q, "EDOC_GRUPO")
        + QStringLiteral("&usuario=") + campo(&q, "EDOC_USUARIO") + QStringLiteral("&senha=") + campo(&q, "EDOC_SENHA")
        + u';';
}

QString TF_CartaCorrecaoEletronica::requisita(const QString& metodo, const QString& caminho, const QByteArray& corpo)
{
    if (!IdHTTP1) {
        net::HttpSettings ajustes;
        ajustes.cookiesEnabled = true;
        IdHTTP1 = std::make_unique<net::HttpClient>(ajustes);
    }
    net::HttpRequest r;
    r.method = metodo;
    r.url = ServerURL + caminho;
    r.body = corpo;
    r.contentType = metodo == QLatin1String("POST") ? QStringLiteral("application/x-www-form-urlencoded")
                                                    : QStringLiteral("text/html");
    r.accept = QStringLiteral("text/html, */*");
    r.headers << net::HttpHeader{QStringLiteral("Cookie"), cookie_};
    const net::HttpResponse resposta = IdHTTP1->send(r);
    if (!resposta.ok())
        throw std::runtime_error((resposta.error.kind == net::ErrorKind::HttpStatus ? resposta.statusLine
                                                                                     : resposta.error.message)
                                     .toStdString());
    return resposta.text();
}

void TF_CartaCorrecaoEletronica::consultar()
{
    setarParametrosCookie();
    const QString retorno = requisita(
        QStringLiteral("GET"),
        QStringLiteral("/ManagerAPIWeb/nfe/consulta?limite=1&Campos=nprotenvio,chave,motivo,situacao,envemail,email,"
                       "dtCancelamento,dtAutorizacao&Filtro=chave=")
            + chave());
    validaException(retorno, Delimitador);
    const RetornoCCe r = validaRetorno(retorno, QStringLiteral("C"), Delimitador);
    status_ = r.status;
    motivo_ = r.motivo;
    if (!r.status.isEmpty())
        exibirLog(r.motivo, ui::clBlack);
}

void TF_CartaCorrecaoEletronica::transmitir(const QString& correcao)
{
    setarParametrosCookie();
    CamposCCe c;
    c.chavenota = chave();
    c.dhEvento = frame::DataServidor();
    c.orgao = campo(Q_NFe, "CODIGO_ORGAO_SEFAZ");
    c.SeqEvento = idEvento;
    c.correcao = correcao;
    c.fuso = campo(Q_NFe, "FUSO_HORARIO");
    const QString retorno = requisita(QStringLiteral("POST"), QStringLiteral("/ManagerAPIWeb/nfe/envia"), corpoEnvioCCe(c));
    validaException(retorno, Delimitador);
    const RetornoCCe r = validaRetorno(retorno, QStringLiteral("T"), Delimitador);
    status_ = r.status;
    if (r.status == QLatin1String("AUTORIZADA")) {
        protocolo_ = r.protocolo;
        mensagem_ = r.mensagem;
        exibirLog(r.mensagem, ui::clBlack);
        exibirLog(r.restante, ui::clBlack);
    } else {
        exibirLog(r.restante, ui::clRed);
    }
    mensagem_ = retorno;
}

void TF_CartaCorrecaoEletronica::enviarCCE(QObject*)
{
    TF_CartaCorrecaoEletronicaDetalhe* d = detalhe();
    try {
        idEvento = qint16(ProximoEventoCCe(idNota(), eventoMinimo_));
        cStat_.clear();
        status_.clear();
        motivo_.clear();
        xmlCarta_.clear();
        d->habilitarControles(false);
        d->logProgresso->clear();
        // What goes to the authority is the cleaned text, and that is what is kept: its
        // length is checked before anything is sent (the event's 15 to 1000 characters,
        // which the stored column holds).
        const QString correcao = removeCaracteresEnter(textoDigitado()).trimmed();
        if (correcao.size() < kMinimoCorrecao || correcao.size() > kMaximoCorrecao)
            throw std::runtime_error(QStringLiteral("O texto da correção deve ter de %1 a %2 caracteres; o texto a "
                                                    "enviar tem %3.")
                                         .arg(kMinimoCorrecao)
                                         .arg(kMaximoCorrecao)
                                         .arg(correcao.size())
                                         .toStdString());
        exibirLog(QStringLiteral("Configurando transmissão"), ui::clBlack);
        exibirLog(QStringLiteral("Consultando situação da NFe..."), ui::clBlack);
        consultar();
        if (status_ != comparacaoAutorizada())
            throw std::runtime_error(motivo_.toStdString());
        try {
            transmitir(correcao);
        } catch (const std::exception& e) {
            ui::MessageDlg(QStringLiteral("Problemas ao enviar CCe!\n") + QString::fromUtf8(e.what()), ui::mtError,
                           {ui::mbOK});
            d->habilitarControles(true);
            return;
        }
        if (status_ == QLatin1String("573"))
            eventoMinimo_ = idEvento + 1;
        if (status_ != comparacaoAutorizada())
            throw std::runtime_error((QStringLiteral("    > ") + status_ + QStringLiteral("\r\n    > ") + motivo_
                                      + QStringLiteral("\r\rFalha no envio, CCe não registrada."))
                                         .toStdString());
        const CartaRegistrada carta = RegistraCCe(idNota(), correcao, idEvento, xmlCarta_, protocolo_);
        if (!carta.erroProtocolo.isEmpty())
            exibirLog(QStringLiteral("Evento registrado porém houve erro ao recuperar número do protocolo! Erro ")
                          + carta.erroProtocolo,
                      ui::clRed);
        cStat_ = QStringLiteral("135");
        if (comparacaoAutorizada() == QLatin1String("AUTORIZADA"))
            exibirLog(mensagem_, ui::clBlack);
        exibirLog(QStringLiteral("CCe enviada com sucesso!"), ui::clBlack);
        MainTable->Close();
        MainTable->Open();
        MainTable->Locate(QStringLiteral("ID_NOTA_FISCAL_CCE"), carta.id);
        EnviarXMLCCeDestinatario(false);
        d->habilitarControles(true);
    } catch (const std::exception& e) {
        d->habilitarControles(true);
        exibirLog(QString::fromUtf8(e.what()), ui::clRed);
        ui::MessageDlg(QStringLiteral("Ocorreu um erro durante a transmissão da CCe.\rVerifique a mensagem destacada em "
                                      "vermelho no campo \"Progresso da Operação\" !"),
                       ui::mtError, {ui::mbOK});
    }
}

void TF_CartaCorrecaoEletronica::enviarCCE(double, QString&, bool&) {}

void TF_CartaCorrecaoEletronica::SetParametroMensageiro(const QString&) {}

void TF_CartaCorrecaoEletronica::enviaEmail(const QString& email)
{
    setarParametrosCookie();
    exibirLog(QStringLiteral("Configurando envio de email..."), ui::clBlack);
    exibirLog(QStringLiteral("Carregando parâmetros..."), ui::clBlack);
    const QByteArray corpo = corpoEmailCCe(email, chave());
    exibirLog(QStringLiteral("Enviando email..."), ui::clBlack);
    validaException(requisita(QStringLiteral("POST"), QStringLiteral("/ManagerAPIWeb/nfe/email"), corpo), Delimitador);
}

void TF_CartaCorrecaoEletronica::EnviarXMLCCeDestinatario(bool reenviandoEmail)
{
    const QVariant carta = MainTable->FieldByName(QStringLiteral("ID_NOTA_FISCAL_CCE"))->Value();
    statusEmail_ = false;
    exibirLog(QStringLiteral("Carregando dados de email do Destinatário..."), ui::clBlack);
    Q_DadosEmail->Close();
    Q_DadosEmail->ParamByName(QStringLiteral("ID_ENTIDADE"))
        ->SetAsFloat(Q_NFe->FieldByName(QStringLiteral("CODIGO_ENTIDADE"))->AsFloat());
    Q_DadosEmail->Open();
    if (Q_DadosEmail->IsEmpty()) {
        const QString semEmail = QStringLiteral("Não Existe Emails Cadastrados para o Destinatário.");
        if (reenviandoEmail)
            throw std::runtime_error(semEmail.toStdString());
        exibirLog(semEmail, ui::clRed);
        return;
    }
    exibirLog(QStringLiteral("Enviando XML para destinatarios..."), ui::clBlack);
    QString ultimo;
    for (Q_DadosEmail->First(); !Q_DadosEmail->Eof(); Q_DadosEmail->Next()) {
        ultimo = campo(Q_DadosEmail, "EMAIL");
        try {
            enviaEmail(ultimo);
        } catch (const std::exception& e) {
            throw std::runtime_error(e.what());
        }
    }
    if (reenviandoEmail)
        ui::MessageDlg(QStringLiteral("XML da Carta de Correção Eletrônica enviado com sucesso para o Destinatário da "
                                      "NFe!\rEnviada para: ")
                           + ultimo,
                       ui::mtInformation, {ui::mbOK});
    else
        exibirLog(QStringLiteral("    > XML enviado para ") + ultimo, ui::clBlack);
    statusEmail_ = true;
    MainTable->Edit();
    MainTable->FieldByName(QStringLiteral("DATA_ULTIMO_EMAIL"))->SetAsDateTime(frame::DataServidor());
    MainTable->FieldByName(QStringLiteral("USUARIO_ULTIMO_EMAIL"))->SetAsString(frame::UsuarioBanco());
    MainTable->Post();
    MainTable->ApplyUpdates();
    MainTable->CommitUpdates();
    MainTable->Close();
    MainTable->Open();
    MainTable->Locate(QStringLiteral("ID_NOTA_FISCAL_CCE"), carta);
}

void TF_CartaCorrecaoEletronica::B_ReenviarEmailClick(QObject*)
{
    if (ui::MessageBox(QStringLiteral("Deseja reenviar XML da Carta de Correção Eletrônica ?"), QStringLiteral("Atenção"),
                       ui::MB_YESNO | ui::MB_ICONQUESTION)
        != ui::IDYES)
        return;
    try {
        EnviarXMLCCeDestinatario(true);
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Problemas ao reenviar e-mail!\n") + QString::fromUtf8(e.what()), ui::mtError,
                       {ui::mbOK});
    }
}

QString TF_CartaCorrecaoEletronica::PdfDaCarta()
{
    setarParametrosCookie();
    const QString endereco = requisita(QStringLiteral("GET"), QStringLiteral("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=")
                                                                   + chave() + QStringLiteral("&url=1&ModoImpressao=PDF"))
                                 .trimmed();
    // Only a PDF of the manager's own host is fetched and handed to the desktop.
    const QUrl url(endereco);
    if (!(url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        || url.host() != QUrl(ServerURL).host())
        throw std::runtime_error(("Endereço do PDF fora do Gerenciador e-Doc: " + endereco).toStdString());
    const QString pasta = PastaTemporaria();
    if (pasta.isEmpty())
        throw std::runtime_error("Não foi possível criar a pasta temporária do usuário.");
    const QString arquivo = pasta + u'/' + chave() + QStringLiteral(".pdf");
    const net::HttpResponse r = IdHTTP1->download(endereco, arquivo);
    if (!r.ok())
        throw std::runtime_error((r.error.kind == net::ErrorKind::HttpStatus ? r.statusLine : r.error.message).toStdString());
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly) || !f.read(5).startsWith("%PDF-")) {
        f.remove();
        throw std::runtime_error("O Gerenciador e-Doc não devolveu um PDF.");
    }
    return arquivo;
}

void TF_CartaCorrecaoEletronica::ImprimeNoGerenciador(const QString& impressora)
{
    setarParametrosCookie();
    requisita(QStringLiteral("GET"), QStringLiteral("/ManagerAPIWeb/nfe/imprime?DOCUMENTO=CCE&ChaveNota=") + chave()
                                         + QStringLiteral("&Impressora=") + framework::CodificaURL(impressora)
                                         + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0"));
}

void TF_CartaCorrecaoEletronica::B_PreviewClick(QObject*)
{
    frame::AbreArquivo(PdfDaCarta());
}

void TF_CartaCorrecaoEletronica::B_PrintClick(QObject*)
{
    std::unique_ptr<TF_CartaCorrecaoEletronicaImpressao> dialogo(F_CartaCorrecaoEletronicaImpressao =
                                                                     new TF_CartaCorrecaoEletronicaImpressao());
    dialogo->v_cte = 0;
    dialogo->vEmpresa = Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger();
    dialogo->ShowModal();
}

qint16 GerenciaCartasCorrecao(const QString& mensageiro, qint32 id_nota_fiscal)
{
    qint16 quantidade = 0;
    if (mensageiro == QLatin1String("M")) {
        std::unique_ptr<TF_CartaCorrecaoEletronica> janela(F_CartaCorrecaoEletronica = new TF_CartaCorrecaoEletronica());
        janela->gerenciarCCE(id_nota_fiscal, quantidade);
    } else {
        std::unique_ptr<TF_CartaCorrecaoEletronicaComponente> janela(
            F_CartaCorrecaoEletronicaComponente = new TF_CartaCorrecaoEletronicaComponente());
        janela->gerenciarCCE(id_nota_fiscal, quantidade);
    }
    return quantidade;
}

} // namespace talvo::invoice_maintenance
