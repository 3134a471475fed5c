#pragma once
// Notification composer: e-mails to customers and carriers are queued in
// TALVO.NOTIFICACAO (with their files in talvo.notificacao_anexo) for the database
// side to send. The caller describes the recipient entities and their text
// variables; TF_Notify proposes their addresses, lets the user write the message,
// pick the sender and attach files, checks the addresses, learns new ones into the
// entity's e-mail list and queues one notification per chosen recipient. Callers
// that need no window build TNotificacoes themselves and call notificar().

#include "framework/C_Form5.h"
#include "platform/db/Query.h"

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QTreeWidget;

namespace talvo::dataaware {
class DataSource;
class TcxGrid;
class TPanel;
class TSpeedButton;
} // namespace talvo::dataaware

namespace talvo::frame {

// A variable written in the texts ("<CLIENTE_RAZAO_SOCIAL>") and its value.
struct TTag {
    QVariant variavel;
    QVariant valor;
};

// One recipient entity as the caller describes it, with its variables in order.
class TEntidade {
public:
    QVariant idEntidade;
    std::vector<std::unique_ptr<TTag>> ListaTags;

    void adicionarTag(std::unique_ptr<TTag> tag);
    void adicionarTag(const QVariant& variavel, const QVariant& valor);
    // The variable's tag, found without regard to letter case; nullptr when none.
    TTag* tag(const QString& variavel) const;
};

// One attached file. idEntidade 0: for every recipient; else only for that entity.
struct TAnexo {
    QString nomeArquivo;    // without folder
    QString caminhoArquivo; // full path
    QString tamanhoArquivo; // display text
    double idEntidade = 0;
};

// One notification to queue. Attachments and the entity are shared: the composer's
// notifications point at its own attachments and at the caller's entity.
struct TNotificacoes {
    QVariant chave; // the recipient entity id
    QString tabela;
    QString remetente;
    QString destinatario; // addresses separated by ";"
    QString assunto;
    QString mensagem;
    QString nome;
    double codigoEmpresa = 0;
    double idProcesso = 0;
    std::vector<std::shared_ptr<TAnexo>> ListaAnexos;
    std::shared_ptr<TEntidade> Entidade = std::make_shared<TEntidade>();
};

using ListaNotificacoes = std::vector<std::shared_ptr<TNotificacoes>>;
using ListaEntidades = std::vector<std::shared_ptr<TEntidade>>;

// The address rules of the composer: at least 8 characters, one at sign, a dot, no
// dot or at sign at either end or beside the at sign, none of the accented letters
// and signs mail servers refuse. Blanks are not refused.
bool EmailValido(const QString& email);
// "12,5 Kb", "1,2 Mb", "3 Gb", "900 bytes"; a missing file (-1) gives "-1 bytes".
QString FormataTamanhoArquivo(qint64 bytes);
qint64 TamanhoArquivoBytes(const QString& caminho);
QString getTamanhoArquivoFormatado(const QString& caminho);
// Every occurrence of each variable, in list order, replaced by its value without
// regard to letter case.
QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags,
                                  const QString& mensagemOriginal);
// Kind of address a process uses: "FI" (1), "CP" (2), empty for the others.
QString TipoEmailProcesso(double idProcesso);

// Checks each notification in order and stops at the first fault, told with its
// message (warning icon). False when one was refused; nothing is written.
bool validarListaDeEmail(const ListaNotificacoes& notificacoes);
// Inserts, in lower case, each recipient address the entity does not have yet under
// the process's kind ("PE" for processes without one). Failures are ignored.
void gravarEmailsEntidade(const ListaNotificacoes& notificacoes);
// Queues each notification with the attachments meant for its entity. A failing
// notification or attachment is told (error icon) and the next one is tried; an
// attachment whose name holds a folder is refused, so the sending side can never be
// made to write outside its folder. True when the last statement run succeeded.
bool notificar(const ListaNotificacoes& notificacoes);

class TF_Notify : public framework::TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Notify(QWidget* parent = nullptr);
    ~TF_Notify() override;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    ListaEntidades ListaEntidades_;
    // Attachments of the window, in the order they were added.
    std::vector<std::shared_ptr<TAnexo>> listaAnexos;

    db::Query* qryRemetente;
    db::Query* qryDestinatario;
    dataaware::DataSource* dsDestinatario;

    QComboBox* cmbRemetente;
    QLineEdit* edtAssunto;
    dataaware::TSpeedButton* btnLocalizarAssunto;
    QPlainTextEdit* meMensagens;
    dataaware::TcxGrid* grdDestinatario;
    dataaware::TSpeedButton* btnEmailDestinatario;
    dataaware::TSpeedButton* b_SelecionarTodos;
    dataaware::TSpeedButton* b_DesmarcarTodos;
    dataaware::TSpeedButton* b_InverterSelecao;
    dataaware::TPanel* pnlAnexo;
    QTreeWidget* lvAnexos;
    dataaware::TSpeedButton* btnAnexarArquivo;
    dataaware::TSpeedButton* btnRemoverAnexo;
    dataaware::TSpeedButton* btnEnviar;

    // Prepares the window for a process and the caller's entities (in order); the
    // caller then shows it.
    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const ListaEntidades& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    // A copy of the attachment, for every recipient (0) or one entity. A file name
    // already attached is refused with a warning.
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(int indice);
    bool notificar(const ListaNotificacoes& notificacoes) { return frame::notificar(notificacoes); }

    void btnLocalizarAssuntoClick(QObject* Sender);
    void btnEmailDestinatarioClick(QObject* Sender);
    void b_SelecionarTodosClick(QObject* Sender);
    void b_DesmarcarTodosClick(QObject* Sender);
    void b_InverterSelecaoClick(QObject* Sender);
    void btnAnexarArquivoClick(QObject* Sender);
    void btnRemoverAnexoClick(QObject* Sender);
    void lvAnexosDblClick(QObject* Sender);
    void btnEnviarClick(QObject* Sender);
    void FormShow(QObject* Sender) override;

private:
    void alimentarGridDestinatario();
    ListaNotificacoes alimentarListaNotificacoes();
    void mostraAnexos();
    // The remembered sender rows, in combo order.
    QString remetenteSelecionado() const;
};

} // namespace talvo::frame
