#include "invoice_maintenance/U_Consultar_Eventos_NFe.h"

#include "edoc/U_EventosNFe.h"
#include "edoc/U_eDoc.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "framework/CursorEspera.h"
#include "framework/FitToScreen.h"
#include "invoice_maintenance/Componentes.h"
#include "invoice_maintenance/EventosNotaFiscal.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace talvo::invoice_maintenance {

TF_Consultar_Eventos_NFe* F_Consultar_Eventos_NFe = nullptr;

namespace {

QString texto(db::Query* q, const char* campo)
{
    return q->FieldByName(QLatin1String(campo))->AsString();
}

} // namespace

TF_Consultar_Eventos_NFe::TF_Consultar_Eventos_NFe(QWidget* parent) : ui::Form(parent)
{
    setObjectName(QStringLiteral("F_Consultar_Eventos_NFe"));
    setWindowTitle(QStringLiteral("Consultar Eventos NF-e"));

    // The invoice once, whatever the configuration row says of the company's country.
    const QStringList nfe{
        QStringLiteral("SELECT NF.*, V.EMIT_CNPJ CNPJ_EMIT,"),
        QStringLiteral("       DECODE(NF.TIPO_DOCUMENTO, 1, 'Saída', 'Entrada') TIPO,"),
        QStringLiteral("       SUBSTR(TALVO_NFE.DESCRICAO_SITUACAO(NF.SITUACAO, 'NF'), 1, 100) SITUACAO_NOTA,"),
        QStringLiteral("       SUBSTR(TALVO_NFE.DESCRICAO_FORMA_EMISSAO(NF.FORMA_EMISSAO), 1, 100) MODO,"),
        QStringLiteral("       NF.NUMERO_PROTOCOLO || ' - ' || TO_CHAR(NF.DATA_AUTORIZACAO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO,"),
        QStringLiteral("       NF.NUMERO_PROTOCOLO_CANCELAMENTO || ' - ' || TO_CHAR(NF.DATA_CANCELAMENTO, 'dd/mm/yyyy HH24:MI:SS') PROTOCOLO_CANCELAMENTO"),
        QStringLiteral("  FROM TALVO_NFE.NOTA_FISCAL NF"),
        QStringLiteral("  LEFT JOIN TALVO_NFE.VW_NFE2 V ON V.ID_NOTA = NF.ID_NOTA_FISCAL"),
        QStringLiteral(" WHERE NF.ID_NOTA_FISCAL = :ID_NOTA_FISCAL"),
    };
    Q_NFe = novaConsulta(this, "Q_NFe", nfe);
    Q_Eventos = novaConsulta(this, "Q_Eventos", {
        "SELECT 0 \"CHECK\", E.ID_NOTA_FISCAL_EVENTOS, E.ID_NOTA_FISCAL, E.HANDLE_EDOC, E.DATA_HORA, E.TIPO,",
        "       E.PROTOCOLO, E.SITUACAO, E.MOTIVO, E.XML",
        "  FROM TALVO_NFE.NOTA_FISCAL_EVENTOS E",
        " WHERE E.ID_NOTA_FISCAL = :ID_NOTA_FISCAL",
        " ORDER BY E.ID_NOTA_FISCAL_EVENTOS",
    });
    semGravacao(*Q_Eventos, "UPD_Eventos");
    Q_ParametrosEDoc = novaConsulta(this, "Q_ParametrosEDoc", {
        "SELECT P.XML_USUARIO, LOWER(P.XML_HOST) XML_HOST, P.XML_PORTA, P.XML_GRUPO, P.XML_SENHA, P.EDOC_SERIE_SCAN,",
        "       P.EDOC_MOTIVOS_CONTINGENCIA, P.EDOC_DELIMITADOR, TALVO.SO_NUMERO(E.CGC) CNPJ,",
        "       P.IDENTIFICACAO_AMBIENTE_NFE, UF.FUSO_HORARIO, E.UF",
        "  FROM TALVO_NFE.PARAMETROS P, TALVO_FIS.EMPRESA E, TALVO_MAT.ESTADO UF",
        " WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA",
        "   AND UF.UF(+) = E.UF",
        "   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA",
    });
    DS_NFe = new dataaware::DataSource(this);
    DS_NFe->SetDataSet(Q_NFe);
    DS_Eventos = new dataaware::DataSource(this);
    DS_Eventos->SetDataSet(Q_Eventos);

    auto* coluna = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    auto botao = [&](QLayout* onde, const char* nome, const char* legenda, const char* dica) {
        auto* b = new QPushButton(QString::fromUtf8(legenda), this);
        b->setObjectName(QString::fromLatin1(nome));
        b->setToolTip(QString::fromUtf8(dica));
        onde->addWidget(b);
        return b;
    };
    btnSair = botao(barra, "btnSair", "&Sair", "Fechar a tela");
    btnLocalizar = botao(barra, "btnLocalizar", "&Localizar", "Localizar eventos da NF-e");
    btnBaixarXML = botao(barra, "btnBaixarXML", "&Baixar XML", "Baixar e exportar o arquivo XML");
    barra->addStretch(1);
    coluna->addLayout(barra);
    lblCabecalho = new QLabel(this);
    lblCabecalho->setObjectName(QStringLiteral("lblCabecalho"));
    coluna->addWidget(lblCabecalho);
    gridEventos = new dataaware::TDBGrid(this);
    gridEventos->setObjectName(QStringLiteral("gridEventos"));
    gridEventos->SetDataSource(DS_Eventos);
    const auto somenteLeitura = colunaSomenteLeitura;
    gridEventos->SetColumns({colunaMarcacao("CHECK"), somenteLeitura("DATA_HORA", "Data Hora"), somenteLeitura("TIPO", "Evento"),
                             somenteLeitura("PROTOCOLO", "Protocolo"), somenteLeitura("SITUACAO", "Situação"),
                             somenteLeitura("MOTIVO", "Retorno SEFAZ")});
    gridEventos->SetRowColorRule([](const dataaware::GridRow& linha) {
        dataaware::RowColors cores;
        if (linha.row() % 2 == 1)
            cores.background = QColor(244, 244, 244);
        return cores;
    });
    coluna->addWidget(gridEventos, 1);
    auto* selecao = new QHBoxLayout;
    btnSelecionarTodos = botao(selecao, "btnSelecionarTodos", "Todos", "Selecionar Todos");
    btnDesmarcarTodos = botao(selecao, "btnDesmarcarTodos", "Nenhum", "Desmarcar Todos");
    btnInverterSelecao = botao(selecao, "btnInverterSelecao", "Inverter", "Inverter Seleção");
    selecao->addStretch(1);
    coluna->addLayout(selecao);

    auto liga = [this](QPushButton* b, void (TF_Consultar_Eventos_NFe::*handler)()) {
        connect(b, &QPushButton::clicked, this, [this, handler] { ui::guarded(this, [&] { (this->*handler)(); }); });
    };
    liga(btnSair, &TF_Consultar_Eventos_NFe::btnSairClick);
    liga(btnLocalizar, &TF_Consultar_Eventos_NFe::btnLocalizarClick);
    liga(btnBaixarXML, &TF_Consultar_Eventos_NFe::btnBaixarXMLClick);
    liga(btnSelecionarTodos, &TF_Consultar_Eventos_NFe::btnSelecionarTodosClick);
    liga(btnDesmarcarTodos, &TF_Consultar_Eventos_NFe::btnDesmarcarTodosClick);
    liga(btnInverterSelecao, &TF_Consultar_Eventos_NFe::btnInverterSelecaoClick);
    setFixedSize(820, 480);
    framework::fitToScreen(*this);
}

TF_Consultar_Eventos_NFe::~TF_Consultar_Eventos_NFe()
{
    if (F_Consultar_Eventos_NFe == this)
        F_Consultar_Eventos_NFe = nullptr;
}

void TF_Consultar_Eventos_NFe::ConsultaEventosNFe(double id_nota_fiscal)
{
    Q_NFe->Close();
    Q_NFe->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(id_nota_fiscal);
    Q_NFe->Open();
    Q_NFe->FieldByName(QStringLiteral("VALOR_TOTAL"))->SetDisplayFormat(QStringLiteral("###,###,##0.00"));
    Q_Eventos->Close();
    Q_Eventos->ParamByName(QStringLiteral("ID_NOTA_FISCAL"))->SetAsFloat(id_nota_fiscal);
    Q_Eventos->Open();
    mostraCabecalho();
    btnLocalizar->setEnabled(true);
    ShowModal();
}

void TF_Consultar_Eventos_NFe::mostraCabecalho()
{
    lblCabecalho->setText(QStringLiteral("ID: %1   Tipo: %2   Documento: %3   Chave de Acesso: %4\n"
                                         "Entidade: %5   Razão Social: %6   Data Emissão: %7   Valor: %8\n"
                                         "Situação: %9   Modo: %10   Protocolo: %11   Feito por: %12\n"
                                         " Cancelamento  Protocolo: %13   Feito por: %14")
                              .arg(texto(Q_NFe, "ID_NOTA_FISCAL"), texto(Q_NFe, "TIPO"), texto(Q_NFe, "NUMERO_DOCUMENTO"),
                                   texto(Q_NFe, "CHAVE_ACESSO"), texto(Q_NFe, "ID_ENTIDADE_DEST"), texto(Q_NFe, "NOME_DEST"),
                                   texto(Q_NFe, "DATA_EMISSAO"), texto(Q_NFe, "VALOR_TOTAL"), texto(Q_NFe, "SITUACAO_NOTA"))
                              .arg(texto(Q_NFe, "MODO"), texto(Q_NFe, "PROTOCOLO"), texto(Q_NFe, "USUARIO_CRIACAO"),
                                   texto(Q_NFe, "PROTOCOLO_CANCELAMENTO"), texto(Q_NFe, "USUARIO_CANCELAMENTO")));
}

void TF_Consultar_Eventos_NFe::btnLocalizarClick()
{
    btnLocalizar->setEnabled(false);
    framework::CursorEspera espera;
    // The invoice's own company decides: the kit unless it works through the manager.
    const QString mensageiro = edoc::RetornaMensageiro(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger());
    if (mensageiro == QLatin1String("M"))
        consultaManager();
    else
        consultaKit();
}

void TF_Consultar_Eventos_NFe::ConfiguraServidorEventos()
{
    Q_ParametrosEDoc->Close();
    Q_ParametrosEDoc->ParamByName(QStringLiteral("CODIGO_EMPRESA"))
        ->SetAsFloat(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsFloat());
    Q_ParametrosEDoc->Open();
    const struct {
        const char* campo;
        const char* mensagem;
    } exigidos[] = {
        {"XML_HOST", "Atenção! Host não configurado!"},       {"XML_PORTA", "Atenção! Porta não configurada!"},
        {"XML_GRUPO", "Atenção! Grupo não configurado!"},     {"XML_USUARIO", "Atenção! Usuario não configurado!"},
        {"XML_SENHA", "Atenção! Senha não configurada!"},     {"EDOC_DELIMITADOR", "Atenção! Delimitador não configurado!"},
    };
    for (const auto& e : exigidos)
        if (Q_ParametrosEDoc->IsEmpty() || Q_ParametrosEDoc->FieldByName(QLatin1String(e.campo))->IsNull()) {
            ui::MessageDlg(QString::fromUtf8(e.mensagem), ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
    const QString host = texto(Q_ParametrosEDoc, "XML_HOST");
    ServerURL = (host.trimmed().startsWith(QLatin1String("http")) ? QString() : QStringLiteral("http://")) + host
        + u':' + texto(Q_ParametrosEDoc, "XML_PORTA");
    delimitador_ = texto(Q_ParametrosEDoc, "EDOC_DELIMITADOR");
    cookie_ = QStringLiteral("ManagerAPIWeb=cnpj=") + texto(Q_ParametrosEDoc, "CNPJ") + QStringLiteral("&grupo=")
        + texto(Q_ParametrosEDoc, "XML_GRUPO") + QStringLiteral("&usuario=") + texto(Q_ParametrosEDoc, "XML_USUARIO")
        + QStringLiteral("&senha=") + texto(Q_ParametrosEDoc, "XML_SENHA") + u';';
}

void TF_Consultar_Eventos_NFe::consultaManager()
{
    ConfiguraServidorEventos();
    if (!IdHTTP1) {
        net::HttpSettings ajustes;
        ajustes.cookiesEnabled = true;
        IdHTTP1 = std::make_unique<net::HttpClient>(ajustes);
    }
    net::HttpRequest r;
    r.url = ServerURL
        + QStringLiteral("/ManagerAPIWeb/nfe/consulta?Campos=handle,datahoraevento,tipo,protocolo,situacao,motivo,"
                         "xmldestinatario&Visao=TspdVWEventos&Filtro=chavenota=")
        + texto(Q_NFe, "CHAVE_ACESSO");
    r.contentType = QStringLiteral("text/html");
    r.accept = QStringLiteral("text/html, */*");
    r.headers << net::HttpHeader{QStringLiteral("Cookie"), cookie_};
    const net::HttpResponse resposta = IdHTTP1->send(r);
    if (!resposta.ok()) {
        const QString erro = resposta.error.kind == net::ErrorKind::HttpStatus
            ? (resposta.statusLine.isEmpty() ? QStringLiteral("HTTP %1").arg(resposta.status) : resposta.statusLine)
            : resposta.error.message;
        ui::MessageDlg(QStringLiteral("Erro ao executar consulta:") + erro, ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    const QString corpo = resposta.text();
    if (corpo.contains(QLatin1String("EXCEPTION"))) {
        ui::MessageDlg(QStringLiteral("Ocorreu um erro ao executar consulta: \"") + corpo + u'"', ui::mtWarning,
                       {ui::mbOK});
        ui::Abort();
    }
    if (corpo.contains(QLatin1String("Nenhum registro encontrado"))) {
        ui::MessageDlg(QStringLiteral("Nenhum registro encontrado."), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    QString linhas = corpo;
    linhas.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QStringList lista = linhas.split(u'\n');
    if (!lista.isEmpty() && lista.last().isEmpty())
        lista.removeLast();
    const QChar separador = delimitador_.isEmpty() ? QChar(u'|') : delimitador_.at(0);
    // Line by line: a bad line stops the search, the events stored before it stay.
    struct Reabre {
        db::Query* q;
        ~Reabre()
        {
            q->Close();
            q->Open();
        }
    } reabre{Q_Eventos};
    for (int i = 0; i < lista.size(); i += 2)
        GravaEventosManager(Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat(),
                            LerEventosManager({lista[i]}, separador));
}

void TF_Consultar_Eventos_NFe::consultaKit()
{
    edoc::TRetEventos eventos;
    try {
        auto spdNFe = edoc::CriarComponenteNFe(Q_NFe->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->AsInteger(),
                                               PastaConfiguracao);
        edoc::LerEventosConsulta(spdNFe->ConsultarNF(texto(Q_NFe, "CHAVE_ACESSO")), eventos);
    } catch (const std::exception& e) {
        ui::MessageDlg(QStringLiteral("Erro ao executar consulta:") + QString::fromUtf8(e.what()), ui::mtError, {ui::mbOK});
        ui::Abort();
    }
    if (eventos.Eventos.empty()) {
        ui::MessageDlg(QStringLiteral("Nenhum registro encontrado."), ui::mtInformation, {ui::mbOK});
        ui::Abort();
    }
    GravaEventosKit(Q_NFe->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat(), eventos);
    Q_Eventos->Close();
    Q_Eventos->Open();
}

void TF_Consultar_Eventos_NFe::btnBaixarXMLClick()
{
    QString pasta;
    if (!ui::SelectDirectory(QString(), QString(), pasta))
        return;
    int gravados = 0;
    const int marca = Q_Eventos->FieldByName(QStringLiteral("CHECK"))->Index();
    const int id = Q_Eventos->FieldByName(QStringLiteral("ID_NOTA_FISCAL_EVENTOS"))->Index();
    const int tipo = Q_Eventos->FieldByName(QStringLiteral("TIPO"))->Index();
    const int xml = Q_Eventos->FieldByName(QStringLiteral("XML"))->Index();
    for (int i = 0; i < Q_Eventos->RecordCount(); ++i) {
        const QVariant conteudo = Q_Eventos->rowValue(i, xml);
        if (Q_Eventos->rowValue(i, marca).toString() != QLatin1String("1") || conteudo.isNull())
            continue;
        const QString arquivo = pasta + u'/' + texto(Q_NFe, "CHAVE_ACESSO") + u'_'
            + NomeArquivoSeguro(Q_Eventos->rowValue(i, tipo).toString()) + u'_'
            + QString::number(Q_Eventos->rowValue(i, id).toLongLong()) + QStringLiteral(".xml");
        QFile f(arquivo);
        const QByteArray bytes = conteudo.toString().toUtf8();
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
            throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1: %2")
                                         .arg(QDir::toNativeSeparators(arquivo), f.errorString())
                                         .toStdString());
        ++gravados;
    }
    if (gravados > 0
        && ui::MessageDlg(QStringLiteral("Arquivos salvos na pasta selecionada. Deseja abrir a pasta?"),
                          ui::mtConfirmation, ui::mbYesNo)
            == ui::mrYes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(pasta));
}

void TF_Consultar_Eventos_NFe::marcaTodas(int (*novoValor)(const QString& valor))
{
    if (!Q_Eventos->Active() || Q_Eventos->IsEmpty())
        return;
    const int atual = Q_Eventos->RecNo();
    Q_Eventos->DisableControls();
    for (Q_Eventos->First(); !Q_Eventos->Eof(); Q_Eventos->Next()) {
        db::Field* f = Q_Eventos->FieldByName(QStringLiteral("CHECK"));
        Q_Eventos->Edit();
        f->SetAsInteger(novoValor(f->AsString()));
        Q_Eventos->Post();
    }
    Q_Eventos->SetRecNo(atual);
    Q_Eventos->EnableControls();
}

void TF_Consultar_Eventos_NFe::btnSelecionarTodosClick()
{
    marcaTodas([](const QString&) { return 1; });
}

void TF_Consultar_Eventos_NFe::btnDesmarcarTodosClick()
{
    marcaTodas([](const QString&) { return 0; });
}

void TF_Consultar_Eventos_NFe::btnInverterSelecaoClick()
{
    marcaTodas([](const QString& v) { return v == QLatin1String("1") ? 0 : 1; });
}

void TF_Consultar_Eventos_NFe::btnSairClick()
{
    Q_NFe->Close();
    Q_Eventos->Close();
    Close();
}

} // namespace talvo::invoice_maintenance
