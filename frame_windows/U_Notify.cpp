#include "frame_windows/U_Notify.h"

#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "framework/C_PesquisaGlobal2.h"
#include "platform/dataaware/Controls.h"
#include "platform/dataaware/DBGrid.h"
#include "platform/dataaware/DataSource.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace talvo::frame {

namespace {

void linhas(db::Query& q, std::initializer_list<const char*> texto)
{
    for (const char* linha : texto)
        q.SQL().Add(QString::fromUtf8(linha));
}

// A number as the program writes it into texts: no decimals when it has none.
QString textoValor(const QVariant& v)
{
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float)
        return format::FloatToStr(v.toDouble());
    return v.toString();
}

void aviso(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
}

void erro(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtError, {ui::mbOK});
}

QString textoErro(const std::exception& e)
{
    return QString::fromUtf8(e.what());
}

// The name the sending side will write the file under: a bare file name only.
bool nomeAnexoSeguro(const QString& nome)
{
    return !nome.trimmed().isEmpty() && nome != QLatin1String(".") && nome != QLatin1String("..") &&
           !nome.contains(QLatin1Char('/')) && !nome.contains(QLatin1Char('\\')) && !nome.contains(QChar(0));
}

// The composer's look-ups: the gen-2 search window with result column 1, default
// column 2, default operator 3 and word search. The window wraps the statement and
// adds its own marker lines.
QVariant pesquisa(const QString& sql)
{
    if (!framework::F_PesquisaGlobal2)
        framework::F_PesquisaGlobal2 = new framework::TF_PesquisaGlobal2();
    return framework::F_PesquisaGlobal2->Open(sql, 1, 2, 3, framework::pgWordSearch);
}

QString processoNoTexto(double idProcesso)
{
    return QString::number(qint64(std::llround(idProcesso)));
}

} // namespace

// ---------------------------------------------------------------- entities

void TEntidade::adicionarTag(std::unique_ptr<TTag> tag)
{
    ListaTags.push_back(std::move(tag));
}

void TEntidade::adicionarTag(const QVariant& variavel, const QVariant& valor)
{
    adicionarTag(std::make_unique<TTag>(TTag{variavel, valor}));
}

TTag* TEntidade::tag(const QString& variavel) const
{
    for (const auto& t : ListaTags)
        if (t->variavel.toString().compare(variavel, Qt::CaseInsensitive) == 0)
            return t.get();
    return nullptr;
}

// ---------------------------------------------------------------- texts and sizes

bool EmailValido(const QString& email)
{
    static const QString proibidos = QString::fromUtf8("àâêôûãõáéíóúçüñýÀÂÊÔÛÃÕÁÉÍÓÚÇÜÑÝ*;:/") + QLatin1Char('\\') +
                                     QString::fromUtf8("|#$%&*§!()][{}<>˜ˆ´ªº+¹²³");
    if (email.size() < 8 || email.count(QLatin1Char('@')) != 1 || !email.contains(QLatin1Char('.')))
        return false;
    auto pontaInvalida = [](QChar c) { return c == QLatin1Char('.') || c == QLatin1Char('@'); };
    if (pontaInvalida(email.front()) || pontaInvalida(email.back()))
        return false;
    const qsizetype arroba = email.indexOf(QLatin1Char('@'));
    if (email.at(arroba - 1) == QLatin1Char('.') || email.at(arroba + 1) == QLatin1Char('.'))
        return false;
    for (QChar c : email)
        if (proibidos.contains(c))
            return false;
    return true;
}

QString FormataTamanhoArquivo(qint64 bytes)
{
    // The size stays 64-bit: files above 2 GB must not come out negative.
    const double t = double(bytes);
    if (bytes > 1073741824)
        return format::FormatFloat(QStringLiteral("#.## Gb"), t / 1073741824.0);
    if (bytes >= 1048577)
        return format::FormatFloat(QStringLiteral("#.## Mb"), t / 1048576.0);
    if (bytes <= 1024)
        return format::FormatFloat(QStringLiteral("#.## bytes"), t);
    return format::FormatFloat(QStringLiteral("#.## Kb"), t / 1024.0);
}

qint64 TamanhoArquivoBytes(const QString& caminho)
{
    const QFileInfo info(caminho);
    return info.exists() && info.isFile() ? info.size() : -1;
}

QString getTamanhoArquivoFormatado(const QString& caminho)
{
    return FormataTamanhoArquivo(TamanhoArquivoBytes(caminho));
}

QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags, const QString& mensagemOriginal)
{
    QString mensagem = mensagemOriginal;
    for (const auto& tag : ListaTags) {
        const QString variavel = tag->variavel.toString();
        if (!variavel.isEmpty())
            mensagem.replace(variavel, textoValor(tag->valor), Qt::CaseInsensitive);
    }
    return mensagem;
}

QString TipoEmailProcesso(double idProcesso)
{
    if (idProcesso == 1)
        return QStringLiteral("FI");
    if (idProcesso == 2)
        return QStringLiteral("CP");
    return {};
}

// ---------------------------------------------------------------- validating, learning, queuing

bool validarListaDeEmail(const ListaNotificacoes& notificacoes)
{
    for (const auto& n : notificacoes) {
        const QString entidade = textoValor(n->chave) + QStringLiteral(" - ") + n->nome + QStringLiteral("!");
        QString falta;
        if (n->mensagem.trimmed().isEmpty())
            falta = QStringLiteral("É Necessário Informar uma Mensagem para a Entidade: ");
        else if (n->remetente.isEmpty())
            falta = QStringLiteral("É Necessário Informar o Remetente para a Entidade: ");
        else if (n->assunto.isEmpty())
            falta = QStringLiteral("É Necessário Informar o Assunto para a Entidade: ");
        else if (n->destinatario.isEmpty())
            falta = QStringLiteral("É Necessário informar o Email para a Entidade: ");
        else {
            // Every piece between ";" counts, so a text ending in ";" fails.
            for (const QString& email : n->destinatario.split(QLatin1Char(';')))
                if (!EmailValido(email)) {
                    falta = QStringLiteral("Email Inválido para a Entidade: ");
                    break;
                }
        }
        if (!falta.isEmpty()) {
            aviso(falta + entidade);
            return false;
        }
    }
    return true;
}

void gravarEmailsEntidade(const ListaNotificacoes& notificacoes)
{
    for (const auto& n : notificacoes) {
        QString tipo = TipoEmailProcesso(n->idProcesso);
        if (tipo.isEmpty())
            tipo = QStringLiteral("PE");
        QString destinatarios = n->destinatario;
        destinatarios.remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
        for (QString email : destinatarios.split(QLatin1Char(';'))) {
            email = email.trimmed();
            if (email.isEmpty())
                continue;
            try {
                db::Query existe;
                existe.SetDatabase(&Data_Base());
                linhas(existe, {"SELECT 1", "FROM TALVO_VEN.ENTIDADE_EMAIL", "WHERE ID_ENTIDADE = :ID_ENTIDADE",
                                "AND TIPO_MAIL = :TIPO_EMAIL", "AND LOWER(EMAIL) = LOWER(:EMAIL)"});
                existe.ParamByName("ID_ENTIDADE")->SetAsFloat(n->chave.toDouble());
                existe.ParamByName("TIPO_EMAIL")->SetAsString(tipo);
                existe.ParamByName("EMAIL")->SetAsString(email);
                existe.Open();
                if (!existe.IsEmpty())
                    continue;
                db::Query insere;
                insere.SetDatabase(&Data_Base());
                linhas(insere, {"BEGIN", "  INSERT INTO TALVO_VEN.ENTIDADE_EMAIL", "    (ID_ENTIDADE_EMAIL, ID_ENTIDADE, TIPO_MAIL, EMAIL)",
                                "  VALUES", "    (TALVO_VEN.SQ_ENTIDADE_EMAIL.NEXTVAL, :ID_ENTIDADE, :TIPO_MAIL, :EMAIL);",
                                "  COMMIT;", "END;"});
                insere.ParamByName("ID_ENTIDADE")->SetAsFloat(n->chave.toDouble());
                insere.ParamByName("TIPO_MAIL")->SetAsString(tipo);
                insere.ParamByName("EMAIL")->SetAsString(email.toLower());
                insere.ExecSQL();
            } catch (const std::exception&) {
                // Learning an address is a convenience: the notification goes on.
            }
        }
    }
}

bool notificar(const ListaNotificacoes& notificacoes)
{
    bool sucesso = false;
    for (const auto& n : notificacoes) {
        try {
            const qint64 idNotificacao = ProximoValorSequencia(QStringLiteral("TALVO.SQ_NOTIFICACAO"));
            const double idEntidade = n->chave.toDouble();

            std::vector<std::shared_ptr<TAnexo>> anexos;
            QStringList nomes;
            for (const auto& anexo : n->ListaAnexos)
                if (anexo->idEntidade == 0 || anexo->idEntidade == idEntidade) {
                    anexos.push_back(anexo);
                    nomes << anexo->nomeArquivo;
                }
            if (TTag* lista = n->Entidade ? n->Entidade->tag(QStringLiteral("<LISTA_ANEXO>")) : nullptr)
                lista->valor = nomes.join(QStringLiteral("; "));

            static const std::vector<std::unique_ptr<TTag>> semVariaveis;
            const auto& tags = n->Entidade ? n->Entidade->ListaTags : semVariaveis;
            const QString mensagem = SubstituiVariavelMensagem(tags, n->mensagem);
            const QString assunto = SubstituiVariavelMensagem(tags, n->assunto);

            db::Query qryInserirNotificacoes;
            qryInserirNotificacoes.SetDatabase(&Data_Base());
            linhas(qryInserirNotificacoes,
                   {"BEGIN", "  INSERT INTO TALVO.NOTIFICACAO",
                    "    (ID_NOTIFICACAO, ID_PROCESSO_NOTIFICACAO, DATA_CRIACAO, USUARIO_CRIACAO, TIPO,",
                    "     REMETENTE, DESTINATARIO, ASSUNTO, MENSAGEM, ENVIADO, TABELA, CHAVE, CODIGO_EMPRESA)",
                    "  VALUES",
                    "    (:ID_NOTIFICACAO, :ID_PROCESSO_NOTIFICACAO, SYSDATE, TRIM(USER), 'E',",
                    "     :REMETENTE, :DESTINATARIO, :ASSUNTO, :MENSAGEM, 0, :TABELA, :CHAVE, :CODIGO_EMPRESA);",
                    "  COMMIT;", "END;"});
            qryInserirNotificacoes.ParamByName("ID_NOTIFICACAO")->SetAsFloat(double(idNotificacao));
            qryInserirNotificacoes.ParamByName("ID_PROCESSO_NOTIFICACAO")->SetAsFloat(n->idProcesso);
            qryInserirNotificacoes.ParamByName("REMETENTE")->SetAsString(n->remetente);
            qryInserirNotificacoes.ParamByName("DESTINATARIO")->SetAsString(n->destinatario);
            qryInserirNotificacoes.ParamByName("ASSUNTO")->SetAsString(assunto);
            qryInserirNotificacoes.ParamByName("MENSAGEM")->SetAsMemo(mensagem);
            qryInserirNotificacoes.ParamByName("TABELA")->SetAsString(n->tabela);
            qryInserirNotificacoes.ParamByName("CHAVE")->SetAsString(textoValor(n->chave));
            qryInserirNotificacoes.ParamByName("CODIGO_EMPRESA")->SetAsFloat(n->codigoEmpresa);
            qryInserirNotificacoes.ExecSQL();
            sucesso = true;

            for (const auto& anexo : anexos) {
                try {
                    if (!nomeAnexoSeguro(anexo->nomeArquivo))
                        throw std::runtime_error(
                            QStringLiteral("Nome de arquivo inválido: \"%1\"").arg(anexo->nomeArquivo).toStdString());
                    QFile arquivo(anexo->caminhoArquivo);
                    if (!arquivo.open(QIODevice::ReadOnly))
                        throw std::runtime_error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                                                     .arg(anexo->caminhoArquivo, arquivo.errorString())
                                                     .toStdString());
                    const QByteArray conteudo = arquivo.readAll();
                    db::Query insereAnexo;
                    insereAnexo.SetDatabase(&Data_Base());
                    linhas(insereAnexo, {"INSERT INTO talvo.notificacao_anexo",
                                         "  (ID_NOTIFICACAO_ANEXO, ID_NOTIFICACAO, ANEXO, NOME_ARQUIVO)",
                                         "VALUES (:ID_NOTIFICACAO_ANEXO, :ID_NOTIFICACAO, :ANEXO, :NOME_ARQUIVO)"});
                    insereAnexo.ParamByName("ID_NOTIFICACAO_ANEXO")
                        ->SetAsFloat(double(ProximoValorSequencia(QStringLiteral("TALVO.SQ_NOTIFICACAO_ANEXO"))));
                    insereAnexo.ParamByName("ID_NOTIFICACAO")->SetAsFloat(double(idNotificacao));
                    insereAnexo.ParamByName("ANEXO")->SetAsBlob(conteudo);
                    insereAnexo.ParamByName("NOME_ARQUIVO")->SetAsString(anexo->nomeArquivo);
                    insereAnexo.ExecSQL();
                    sucesso = true;
                } catch (const std::exception& e) {
                    sucesso = false;
                    erro(QStringLiteral("Erro ao gerar Anexo Notificação. Erro: ") + textoErro(e));
                }
            }
        } catch (const std::exception& e) {
            sucesso = false;
            erro(QStringLiteral("Erro ao gerar Notificação. Erro: ") + textoErro(e));
        }
    }
    return sucesso;
}

// ---------------------------------------------------------------- the window

TF_Notify::TF_Notify(QWidget* parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_Notify"));
    SetCaption(QStringLiteral("Notificação"));
    resize(760, 640);

    qryRemetente = new db::Query(this);
    qryRemetente->setObjectName(QStringLiteral("qryRemetente"));
    qryRemetente->SetDatabase(&Data_Base());
    linhas(*qryRemetente, {"SELECT T.*", "FROM(", "SELECT 1 ORDEM,", "REMETENTE_DEFAULT",
                           "FROM TALVO.PROCESSO_NOTIFICACAO", "WHERE ID_PROCESSO_NOTIFICACAO = :ID_PROCESSO",
                           "UNION ALL", "SELECT 2 ORDEM,", "EM.EMAIL REMETENTE_DEFAULT",
                           "FROM TALVO_RH.FUNCIONARIO F ,", "TALVO_VEN.ENTIDADE_EMAIL EM",
                           "WHERE F.ID_ENTIDADE    = EM.ID_ENTIDADE", "AND TRIM(F.USERNAME)       = TRIM(:USUARIO)",
                           ") T", "ORDER BY  T.ORDEM"});

    // Opened empty and filled in memory: nothing of it is ever written back.
    qryDestinatario = new db::Query(this);
    qryDestinatario->setObjectName(QStringLiteral("qryDestinatario"));
    qryDestinatario->SetDatabase(&Data_Base());
    linhas(*qryDestinatario, {" SELECT 0 SELECIONADO,", "E.ID_ENTIDADE ID_ENTIDADE ,",
                              "E.CODIGO_ENTIDADE CODIGO_CLIENTE  ,", "e.nome RAZAO_SOCIAL ,", "e.e_mail EMAIL",
                              "FROM talvo_ven.entidade e", "WHERE 1 = 2"});
    qryDestinatario->SetRequestLive(true);
    qryDestinatario->SetCachedUpdates(true);
    dsDestinatario = new dataaware::DataSource(this);
    dsDestinatario->setObjectName(QStringLiteral("dsDestinatario"));
    dsDestinatario->SetDataSet(qryDestinatario);

    btnEnviar = new dataaware::TSpeedButton(QStringLiteral("btnEnviar"), QStringLiteral("&Enviar"),
                                            QStringLiteral("Enviar Notificação"), ToolBar1);
    ToolBar1->insertBefore(btnEnviar, B_Sair);

    auto* corpo = new QWidget(this);
    corpo->setObjectName(QStringLiteral("pnlCorpo"));
    auto* grade = new QGridLayout(corpo);
    int linha = 0;
    auto rotulo = [&](const QString& texto, QWidget* controle) {
        auto* l = new QLabel(texto, corpo);
        l->setBuddy(controle);
        grade->addWidget(l, linha, 0, Qt::AlignTop);
    };

    cmbRemetente = new QComboBox(corpo);
    cmbRemetente->setObjectName(QStringLiteral("cmbRemetente"));
    rotulo(QStringLiteral("&Remetente"), cmbRemetente);
    grade->addWidget(cmbRemetente, linha++, 1, 1, 2);

    edtAssunto = new QLineEdit(corpo);
    edtAssunto->setObjectName(QStringLiteral("edtAssunto"));
    btnLocalizarAssunto = new dataaware::TSpeedButton(QStringLiteral("btnLocalizarAssunto"), QStringLiteral("..."),
                                                      QStringLiteral("Selecionar o Assunto"), corpo);
    rotulo(QStringLiteral("&Assunto"), edtAssunto);
    grade->addWidget(edtAssunto, linha, 1);
    grade->addWidget(btnLocalizarAssunto, linha++, 2);

    meMensagens = new QPlainTextEdit(corpo);
    meMensagens->setObjectName(QStringLiteral("meMensagens"));
    rotulo(QStringLiteral("&Mensagem"), meMensagens);
    grade->addWidget(meMensagens, linha++, 1, 1, 2);

    grdDestinatario = new dataaware::TcxGrid(corpo);
    grdDestinatario->setObjectName(QStringLiteral("grdDestinatario"));
    grdDestinatario->SetDataSource(dsDestinatario);
    dataaware::ColumnSpec selecionado;
    selecionado.fieldName = QStringLiteral("SELECIONADO");
    selecionado.title = QStringLiteral(" ");
    selecionado.checkBox = true;
    selecionado.valueChecked = QStringLiteral("1");
    selecionado.valueUnchecked = QStringLiteral("0");
    dataaware::ColumnSpec codigo{QStringLiteral("CODIGO_CLIENTE"), QStringLiteral("Código")};
    codigo.readOnly = true;
    dataaware::ColumnSpec razao{QStringLiteral("RAZAO_SOCIAL"), QStringLiteral("Razão Social")};
    razao.readOnly = true;
    grdDestinatario->SetColumns({selecionado, codigo, razao, {QStringLiteral("EMAIL"), QStringLiteral("e-mail")}});
    rotulo(QStringLiteral("&Destinatários"), grdDestinatario);
    grade->addWidget(grdDestinatario, linha++, 1, 1, 2);

    auto* botoesGrade = new QHBoxLayout;
    btnEmailDestinatario = new dataaware::TSpeedButton(QStringLiteral("btnEmailDestinatario"),
                                                       QStringLiteral("Adicionar e-mail"),
                                                       QStringLiteral("Adicionar um e-mail da entidade"), corpo);
    b_SelecionarTodos = new dataaware::TSpeedButton(QStringLiteral("b_SelecionarTodos"),
                                                    QStringLiteral("Selecionar Todos"), QString(), corpo);
    b_DesmarcarTodos = new dataaware::TSpeedButton(QStringLiteral("b_DesmarcarTodos"),
                                                   QStringLiteral("Desmarcar Todos"), QString(), corpo);
    b_InverterSelecao = new dataaware::TSpeedButton(QStringLiteral("b_InverterSelecao"),
                                                    QStringLiteral("Inverter Seleção"), QString(), corpo);
    for (QWidget* b : {static_cast<QWidget*>(btnEmailDestinatario), static_cast<QWidget*>(b_SelecionarTodos),
                       static_cast<QWidget*>(b_DesmarcarTodos), static_cast<QWidget*>(b_InverterSelecao)})
        botoesGrade->addWidget(b);
    botoesGrade->addStretch();
    grade->addLayout(botoesGrade, linha++, 1, 1, 2);

    pnlAnexo = new dataaware::TPanel(QStringLiteral("pnlAnexo"), corpo);
    auto* anexoLayout = new QVBoxLayout(pnlAnexo);
    lvAnexos = new QTreeWidget(pnlAnexo);
    lvAnexos->setObjectName(QStringLiteral("lvAnexos"));
    lvAnexos->setHeaderLabels({QStringLiteral("Arquivo"), QStringLiteral("Tamanho")});
    lvAnexos->setRootIsDecorated(false);
    lvAnexos->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    anexoLayout->addWidget(lvAnexos);
    auto* botoesAnexo = new QHBoxLayout;
    btnAnexarArquivo = new dataaware::TSpeedButton(QStringLiteral("btnAnexarArquivo"),
                                                   QStringLiteral("Anexar Arquivo"), QString(), pnlAnexo);
    btnRemoverAnexo = new dataaware::TSpeedButton(QStringLiteral("btnRemoverAnexo"), QStringLiteral("Remover Anexo"),
                                                  QString(), pnlAnexo);
    botoesAnexo->addWidget(btnAnexarArquivo);
    botoesAnexo->addWidget(btnRemoverAnexo);
    botoesAnexo->addStretch();
    anexoLayout->addLayout(botoesAnexo);
    grade->addWidget(pnlAnexo, linha++, 1, 1, 2);
    grade->setColumnStretch(1, 1);
    formLayout()->addWidget(corpo, 1);

    btnLocalizarAssunto->OnClick = [this](QObject* s) { btnLocalizarAssuntoClick(s); };
    btnEmailDestinatario->OnClick = [this](QObject* s) { btnEmailDestinatarioClick(s); };
    b_SelecionarTodos->OnClick = [this](QObject* s) { b_SelecionarTodosClick(s); };
    b_DesmarcarTodos->OnClick = [this](QObject* s) { b_DesmarcarTodosClick(s); };
    b_InverterSelecao->OnClick = [this](QObject* s) { b_InverterSelecaoClick(s); };
    btnAnexarArquivo->OnClick = [this](QObject* s) { btnAnexarArquivoClick(s); };
    btnRemoverAnexo->OnClick = [this](QObject* s) { btnRemoverAnexoClick(s); };
    btnEnviar->OnClick = [this](QObject* s) { btnEnviarClick(s); };
    connect(lvAnexos, &QTreeWidget::itemDoubleClicked, this, [this] { lvAnexosDblClick(lvAnexos); });
}

TF_Notify::~TF_Notify() = default;

void TF_Notify::gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const ListaEntidades& ListaEntidade,
                                      double vCodigoEmpresa, bool vExibiListaAnexos)
{
    idProcesso = idTipoProcesso;
    vTabela = tabela;
    codigoEmpresa = vCodigoEmpresa;

    pnlAnexo->setVisible(vExibiListaAnexos);
    meMensagens->setFixedHeight(vExibiListaAnexos ? 248 : 378);

    qryDestinatario->Close();
    qryDestinatario->Open();

    qryRemetente->Close();
    qryRemetente->ParamByName("ID_PROCESSO")->SetAsFloat(idProcesso);
    qryRemetente->ParamByName("USUARIO")->SetAsString(UsuarioBanco().trimmed());
    qryRemetente->Open();
    cmbRemetente->clear();
    for (qryRemetente->First(); !qryRemetente->Eof(); qryRemetente->Next())
        cmbRemetente->addItem(qryRemetente->FieldByName("REMETENTE_DEFAULT")->AsString());
    cmbRemetente->setCurrentIndex(cmbRemetente->count() > 0 ? 0 : -1);

    ListaEntidades_ = ListaEntidade;
    alimentarGridDestinatario();
}

void TF_Notify::alimentarGridDestinatario()
{
    const QString tipo = TipoEmailProcesso(idProcesso);
    qryDestinatario->DisableControls();
    struct Reabilita {
        db::Query* q;
        ~Reabilita() { q->EnableControls(); }
    } reabilita{qryDestinatario};
    for (const auto& entidade : ListaEntidades_) {
        db::Query q;
        q.SetDatabase(&Data_Base());
        linhas(q, {"select e.codigo_entidade ,", "e.nome ,", "em.email   ,", "nvl(em.tipo_mail,'PE')   tipo_mail",
                   "from talvo_ven.entidade e ,", "talvo_ven.entidade_email em",
                   "where em.id_entidade(+)        = e.id_entidade", "and e.id_entidade            = :id_entidade"});
        q.ParamByName("id_entidade")->SetAsFloat(entidade->idEntidade.toDouble());
        q.Open();
        if (q.IsEmpty())
            continue;
        QStringList emails;
        for (q.First(); !q.Eof(); q.Next())
            if (!tipo.isEmpty() && q.FieldByName("tipo_mail")->AsString() == tipo &&
                !q.FieldByName("email")->IsNull())
                emails << q.FieldByName("email")->AsString();
        q.First();
        qryDestinatario->Append();
        qryDestinatario->FieldByName("SELECIONADO")->SetAsInteger(1);
        qryDestinatario->FieldByName("CODIGO_CLIENTE")->SetValue(q.FieldByName("codigo_entidade")->Value());
        qryDestinatario->FieldByName("RAZAO_SOCIAL")->SetAsString(q.FieldByName("nome")->AsString());
        qryDestinatario->FieldByName("ID_ENTIDADE")->SetValue(entidade->idEntidade);
        qryDestinatario->FieldByName("EMAIL")->SetAsString(emails.join(QLatin1Char(';')));
        qryDestinatario->Post();
    }
    qryDestinatario->First();
}

void TF_Notify::btnLocalizarAssuntoClick(QObject*)
{
    const QString processo = processoNoTexto(idProcesso);
    const QVariant escolhido = pesquisa(QStringLiteral("select a.id_auto_texto \"Código\",\n"
                                                       "       a.assunto \"Assunto\",\n"
                                                       "       a.mensagem \"Mensagem\"\n"
                                                       "  from talvo.auto_texto a\n"
                                                       " where a.id_processo_notificacao = %1\n"
                                                       " order by a.assunto")
                                            .arg(processo));
    if (escolhido.isNull())
        return;
    const QString condicao = QStringLiteral("id_processo_notificacao = ") + processo;
    edtAssunto->setText(
        BuscaCampoTabela(QStringLiteral("talvo.auto_texto"), QStringLiteral("assunto"),
                         QStringLiteral("id_auto_texto"), condicao, escolhido)
            .toString());
    meMensagens->appendPlainText(BuscaCampoTabela(QStringLiteral("talvo.auto_texto"), QStringLiteral("mensagem"),
                                                  QStringLiteral("id_auto_texto"), condicao, escolhido)
                                     .toString());
}

void TF_Notify::btnEmailDestinatarioClick(QObject*)
{
    qryDestinatario->CheckBrowseMode();
    if (qryDestinatario->IsEmpty())
        return;
    QString tipo = TipoEmailProcesso(idProcesso);
    if (tipo.isEmpty())
        tipo = QStringLiteral("TODOS");
    const QString codigo = QString::number(qryDestinatario->FieldByName("CODIGO_CLIENTE")->AsLargeInt());
    const QVariant escolhido = pesquisa(
        QStringLiteral("select em.email \"Email\",\n"
                       "       decode(em.tipo_mail, 'FI', 'Financeiro', 'FA', 'Faturamento', 'CO', 'Comercial',\n"
                       "              'EX', 'Exportação', 'PE', 'Pessoal', 'CP', 'Compras',\n"
                       "              'Transferencia de Arquivos') \"Tipo de Email\"\n"
                       "  from talvo_ven.entidade_email em,\n"
                       "       talvo_ven.entidade e\n"
                       " where em.id_entidade = e.id_entidade\n"
                       "   and e.codigo_entidade = %1\n"
                       "   and em.tipo_mail <> '%2'\n"
                       " order by em.email")
            .arg(codigo, tipo));
    if (escolhido.isNull())
        return;
    const QString atual = qryDestinatario->FieldByName("EMAIL")->AsString();
    qryDestinatario->Edit();
    qryDestinatario->FieldByName("EMAIL")->SetAsString(atual.isEmpty() ? escolhido.toString()
                                                                       : atual + QLatin1Char(';') + escolhido.toString());
    qryDestinatario->Post();
}

namespace {

// Runs over the rows the grid shows and sets each row's mark from its old one.
void marca(db::Query& q, const std::function<int(int)>& novo)
{
    q.CheckBrowseMode();
    const db::Bookmark volta = q.GetBookmark();
    q.DisableControls();
    for (q.First(); !q.Eof(); q.Next()) {
        const int antes = q.FieldByName("SELECIONADO")->AsInteger();
        const int depois = novo(antes);
        if (depois != antes) {
            q.Edit();
            q.FieldByName("SELECIONADO")->SetAsInteger(depois);
            q.Post();
        }
    }
    if (q.BookmarkValid(volta))
        q.GotoBookmark(volta);
    q.EnableControls();
}

} // namespace

void TF_Notify::b_SelecionarTodosClick(QObject*)
{
    marca(*qryDestinatario, [](int v) { return v == 0 ? 1 : v; });
}

void TF_Notify::b_DesmarcarTodosClick(QObject*)
{
    marca(*qryDestinatario, [](int v) { return v != 0 ? 0 : v; });
}

void TF_Notify::b_InverterSelecaoClick(QObject*)
{
    marca(*qryDestinatario, [](int v) { return v != 0 ? 0 : 1; });
}

bool TF_Notify::adicionarAnexo(const TAnexo& anexo, double idEntidade)
{
    for (const auto& existente : listaAnexos)
        if (existente->nomeArquivo.compare(anexo.nomeArquivo, Qt::CaseInsensitive) == 0) {
            // The blank after the opening quote is the message as users know it.
            aviso(QStringLiteral("ATENÇÃO: O Arquivo \" ") + anexo.nomeArquivo +
                  QStringLiteral("\" já foi anexado. Por favor verifique."));
            return false;
        }
    auto copia = std::make_shared<TAnexo>(anexo);
    copia->idEntidade = idEntidade;
    listaAnexos.push_back(std::move(copia));
    return true;
}

void TF_Notify::removerAnexo(int indice)
{
    if (indice < 0 || indice >= int(listaAnexos.size()))
        return;
    listaAnexos.erase(listaAnexos.begin() + indice);
    mostraAnexos();
}

void TF_Notify::btnAnexarArquivoClick(QObject*)
{
    ui::FileDialog dialogo(ui::FileRequest::Open);
    dialogo.setFilter(QStringLiteral("*.*|*.*"));
    if (!dialogo.Execute())
        return;
    const QFileInfo info(dialogo.FileName());
    if (!info.exists() || !info.isFile())
        return;
    TAnexo anexo;
    anexo.nomeArquivo = info.fileName();
    anexo.caminhoArquivo = info.absoluteFilePath();
    anexo.tamanhoArquivo = getTamanhoArquivoFormatado(anexo.caminhoArquivo);
    if (adicionarAnexo(anexo, 0))
        mostraAnexos();
}

void TF_Notify::btnRemoverAnexoClick(QObject*)
{
    removerAnexo(lvAnexos->indexOfTopLevelItem(lvAnexos->currentItem()));
}

void TF_Notify::lvAnexosDblClick(QObject*)
{
    const int indice = lvAnexos->indexOfTopLevelItem(lvAnexos->currentItem());
    if (indice >= 0 && indice < int(listaAnexos.size()))
        AbreArquivo(listaAnexos[std::size_t(indice)]->caminhoArquivo);
}

void TF_Notify::mostraAnexos()
{
    lvAnexos->clear();
    for (const auto& anexo : listaAnexos)
        lvAnexos->addTopLevelItem(new QTreeWidgetItem({anexo->nomeArquivo, anexo->tamanhoArquivo}));
}

void TF_Notify::FormShow(QObject* Sender)
{
    TF_Single_Form5::FormShow(Sender);
    mostraAnexos();
}

QString TF_Notify::remetenteSelecionado() const
{
    return cmbRemetente->currentText();
}

ListaNotificacoes TF_Notify::alimentarListaNotificacoes()
{
    ListaNotificacoes lista;
    db::Query& q = *qryDestinatario;
    q.DisableControls();
    const db::Bookmark volta = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next()) {
        if (q.FieldByName("SELECIONADO")->AsInteger() == 0)
            continue;
        auto n = std::make_shared<TNotificacoes>();
        n->assunto = edtAssunto->text();
        n->mensagem = meMensagens->toPlainText();
        n->remetente = remetenteSelecionado();
        n->destinatario = q.FieldByName("EMAIL")->AsString();
        n->tabela = vTabela;
        n->chave = q.FieldByName("ID_ENTIDADE")->Value();
        n->nome = q.FieldByName("RAZAO_SOCIAL")->AsString();
        n->idProcesso = idProcesso;
        n->codigoEmpresa = codigoEmpresa;
        n->ListaAnexos = listaAnexos;
        n->Entidade.reset();
        for (const auto& entidade : ListaEntidades_)
            if (entidade->idEntidade.toDouble() == n->chave.toDouble()) {
                n->Entidade = entidade;
                break;
            }
        lista.push_back(std::move(n));
    }
    if (q.BookmarkValid(volta))
        q.GotoBookmark(volta);
    q.EnableControls();
    return lista;
}

void TF_Notify::btnEnviarClick(QObject*)
{
    if (ui::MessageDlg(QStringLiteral("Deseja Enviar as Notificações?"), ui::mtConfirmation, ui::mbYesNo) != ui::mrYes)
        return;
    qryDestinatario->CheckBrowseMode();
    ListaNotificacoes lista = alimentarListaNotificacoes();
    if (lista.empty()) {
        aviso(QStringLiteral("ATENÇÃO! Não existe(m) destinatário(s) selecionado(s). Por favor verifique."));
        return;
    }
    try {
        if (validarListaDeEmail(lista)) {
            gravarEmailsEntidade(lista);
            notificar(lista);
            aviso(QStringLiteral("Notificações Geradas com Sucesso!"));
        }
    } catch (const std::exception& e) {
        erro(QStringLiteral("Erro: ") + textoErro(e));
        return;
    }
    lista.clear();
    Close();
}

} // namespace talvo::frame
