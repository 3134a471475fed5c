#include "edoc/U_eDocImpressao.h"

#include "edoc/JanelaGerenciador.h"
#include "edoc/U_eDocConferencia.h"
#include "edoc/U_eDocServicos.h"
#include "edoc/native/U_eDoc_Nativo_CTeSaidas.h"
#include "edoc/native/U_eDoc_Nativo_Conferencia.h"
#include "edoc/native/U_eDoc_Nativo_Impressao.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_Desktop.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/UpdateSQL.h"
#include "platform/report/Components.h"
#include "platform/report/Report.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QPushButton>
#include <QTextEdit>
#include <QRegularExpression>
#include <QUrl>

namespace talvo::edoc {

namespace {

const QColor kVermelho(Qt::red);
const QColor kPreto(0, 0, 0);
const QString kNenhumSelecionado = QStringLiteral("Nenhum Documento Selecionado para ser Impresso!");

// What the window keeps between runs: the preference row and the user's entity, the
// conference page counter.
class EstadoImpressao : public QObject {
public:
    explicit EstadoImpressao(QObject* dono) : QObject(dono) { setObjectName(QStringLiteral("EstadoImpressao")); }
    db::Query* preferencias = nullptr;
    QVariant entidade;
    int contadorPagina = 0;
};

EstadoImpressao& estado(JanelaGerenciador& j)
{
    if (auto* e = j.widgetJanela()->findChild<EstadoImpressao*>(QStringLiteral("EstadoImpressao"), Qt::FindDirectChildrenOnly))
        return *e;
    return *new EstadoImpressao(j.widgetJanela());
}

QString campo(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f ? f->AsString() : QString();
}

int inteiro(db::Query* q, const char* nome)
{
    db::Field* f = q->FindField(QString::fromLatin1(nome));
    return f ? f->AsInteger() : 0;
}

bool temLinhas(db::Query* q)
{
    return q && q->Active() && !q->IsEmpty();
}

void avisar(const QString& texto)
{
    ui::MessageDlg(texto, ui::mtWarning, {ui::mbOK});
}

void mensagemFinal(const QStringList& naoImpressos, bool algumImpresso)
{
    const nativo::MensagemImpressao m = nativo::mensagemFechamentoImpressao(naoImpressos, algumImpresso);
    ui::MessageDlg(m.texto, m.aviso ? ui::mtWarning : ui::mtInformation, {ui::mbOK});
}

QString textoErro(const std::exception& e)
{
    if (const auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// File names only from what the window checked: a 44-digit key or a document number.
bool chaveValida(const QString& chave)
{
    static const QRegularExpression re(QStringLiteral("^\\d{44}$"));
    return re.match(chave).hasMatch();
}

bool numeroValido(const QString& numero)
{
    static const QRegularExpression re(QStringLiteral("^\\d{1,15}$"));
    return re.match(numero).hasMatch();
}

QString nomeArquivo(const QString& nome)
{
    if (!chaveValida(nome) && !numeroValido(nome))
        throw std::runtime_error("nome de documento recusado");
    return GetNomeDiretorioTemp() + nome + QStringLiteral(".pdf");
}

// The manager names the document's address: only http(s) on the manager's own host is
// fetched, and only a PDF is kept.
void baixar(JanelaGerenciador& j, const QString& endereco, const QString& destino)
{
    const QUrl url(endereco.trimmed());
    const QUrl servidor(j.ServerURL());
    if (!nativo::enderecoDocumentoAceito(endereco) || url.host().compare(servidor.host(), Qt::CaseInsensitive) != 0)
        throw std::runtime_error("endereço de documento recusado");
    nativo::baixarDocumento(endereco, destino);
}

QString codificar(const QString& v)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(v));
}

// The sales parameters the print reads per company: PDF printing and the stripe.
struct ParametrosImpressao {
    int pdf = 0;
    int tarja = 0;
};

ParametrosImpressao parametrosImpressao(const QVariant& empresa)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT NVL(IMPRIME_DOCUMENTO_PDF, 0) IMPRIME_DOCUMENTO_PDF,"),
                      QStringLiteral("       NVL(NFE_TARJA_CANCELADA, 0) NFE_TARJA_CANCELADA"),
                      QStringLiteral("  FROM TALVO_VEN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetValue(empresa);
    q.Open();
    ParametrosImpressao p;
    if (!q.IsEmpty()) {
        p.pdf = q.Fields()[0]->AsInteger();
        p.tarja = q.Fields()[1]->AsInteger();
    }
    return p;
}

// Tells the manager whether the DANFE prints the taxable unit: a note under key 1 with an
// item sold in another unit than it is taxed in.
void modoImpressaoUnidadeTributada(JanelaGerenciador& j)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().setLines({QStringLiteral("SELECT COUNT(*) FROM TALVO_NFE.VW_ITEM_NFE2 I"),
                      QStringLiteral(" WHERE I.ID_NOTA_FISCAL IN (SELECT NUMERO FROM TALVO.CLAUSULA_IN WHERE CHAVE = 1)"),
                      QStringLiteral("   AND NVL(I.UCOM, ' ') <> NVL(I.UTRIB, ' ')")});
    q.Open();
    configuraImpressaoUnidadeTributada(j.managerEdoc(), q.Fields()[0]->AsInteger() > 0, frame::NomeParametros());
}

QString cidadeEmpresa(JanelaGerenciador& j)
{
    return temLinhas(j.parametrosEdoc()) ? campo(j.parametrosEdoc(), "CIDADE") : QString();
}

bool abaNFSe(JanelaGerenciador& j)
{
    return j.abaMostrada() == AbaEdoc::NFSe;
}

bool abaCTe(JanelaGerenciador& j)
{
    return j.abaMostrada() == AbaEdoc::CTe || j.abaMostrada() == AbaEdoc::Viagem;
}

QImage logotipo()
{
    auto l = frame::LogotipoEmpresa();
    return l ? *l : QImage();
}

// The path of a printable note's document, as a PDF address (url=1) or printed.
QString caminhoNFe(const QString& chave, const QString& impressora, bool pdf)
{
    if (pdf)
        return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + codificar(chave) + QStringLiteral("&url=1&ModoImpressao=PDF");
    return QStringLiteral("/ManagerAPIWeb/nfe/imprime?ChaveNota=") + codificar(chave) + QStringLiteral("&Impressora=")
           + codificar(impressora) + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0");
}

// The selection of the tab shown: the NFS-e tab's own when there is one.
db::Query* selecaoNotas(JanelaGerenciador& j, bool nfse)
{
    if (nfse && selecaoNFSePreview)
        return selecaoNFSePreview(j.janela());
    return j.selecionarNFe();
}

void imprimirNotas(JanelaGerenciador& j)
{
    frame::LimpaClausulaIn(5);
    const bool nfse = abaNFSe(j);
    db::Query* sel = selecaoNotas(j, nfse);
    if (!temLinhas(sel)) {
        avisar(kNenhumSelecionado);
        ui::Abort();
    }
    modoImpressaoUnidadeTributada(j);
    sel->First();
    const ParametrosImpressao par = parametrosImpressao(sel->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value());
    const QString impressora = impressoraEscolhida(j);
    QStringList naoImpressos, arquivos;
    bool impresso = false;
    QString situacaoUltima;
    // A note the manager did not print is named in red and listed with the unprinted ones.
    const auto falhou = [&](const QString& numero, const QString& motivo) {
        j.exibirLog(QStringLiteral("Falha ao imprimir o documento ") + numero + QStringLiteral(": ") + motivo, kVermelho);
        naoImpressos << numero;
    };
    for (sel->First(); !sel->Eof(); sel->Next()) {
        const QString situacao = campo(sel, "SITUACAO");
        const QString numero = campo(sel, "NUMERO_DOCUMENTO");
        const QString chave = campo(sel, "CHAVE_ACESSO");
        situacaoUltima = situacao;
        const bool imprimivel = nativo::notaImprimivel(situacao, inteiro(sel, "FORMA_EMISSAO"));
        if (!imprimivel) {
            if (par.pdf != 0) {
                frame::InsereClausulaIn(5, sel->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
            } else if (nativo::destinoImpressao(false, situacao, par.tarja) == nativo::DestinoImpressao::Tarja) {
                frame::InsereClausulaIn(5, sel->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
                impresso = true;
            } else {
                naoImpressos << numero;
            }
            continue;
        }
        try {
            if (par.pdf != 0) {
                QString endereco, arquivo;
                if (nfse) {
                    arquivo = nomeArquivo(numero);
                    endereco = j.managerEdoc().get(nativo::CaminhoImprimeNFSe(cidadeEmpresa(j), numero, campo(sel, "SERIE"), chave));
                } else {
                    arquivo = nomeArquivo(chave);
                    endereco = j.managerEdoc().get(caminhoNFe(chave, QString(), true));
                }
                j.managerEdoc().validaException(endereco);
                baixar(j, endereco, arquivo);
                arquivos << arquivo;
            } else {
                const QString retorno = j.managerEdoc().get(
                    nfse ? nativo::CaminhoImprimeNFSeImpressora(cidadeEmpresa(j), numero, campo(sel, "SERIE"), chave, impressora)
                         : caminhoNFe(chave, impressora, false));
                j.managerEdoc().validaException(retorno);
            }
            impresso = true;
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception& e) {
            falhou(numero, textoErro(e));
        }
    }
    if (!arquivos.isEmpty()) {
        try {
            frame::ImprimeArquivo(frame::MesclaPDF(arquivos, nativo::NomeArquivoMesclado(QDateTime::currentDateTime())));
        } catch (const std::exception& e) {
            j.exibirLog(textoErro(e), kVermelho);
        }
    }
    mensagemFinal(naoImpressos, impresso);
    // The last note, cancelled with the stripe: the conference DANFE marked "Cancelado".
    if (situacaoUltima == QLatin1String("C") && par.tarja == 1) {
        DadosDanfeNFe dados;
        if (nativo::carregarDadosConferencia(dados)) {
            j.habilitaBotoes(false, false);
            auto relatorio = nativo::RelatorioConferencia(dados, logotipo(), QStringLiteral("C"));
            relatorio->deviceType = report::DeviceType::Printer;
            if (impressoraRelatorioEdoc)
                impressoraRelatorioEdoc(*relatorio);
            else
                relatorio->print();
        }
    }
}

void imprimirCTe(JanelaGerenciador& j)
{
    db::Query* sel = j.selecionarCTe();
    if (!temLinhas(sel)) {
        avisar(kNenhumSelecionado);
        ui::Abort();
    }
    QStringList naoImpressos;
    bool impresso = false;
    for (sel->First(); !sel->Eof(); sel->Next()) {
        if (!nativo::cteImprimivel(campo(sel, "SITUACAO"), inteiro(sel, "FORMA_EMISSAO"))) {
            naoImpressos << campo(sel, "NUMERO_DOCUMENTO");
            continue;
        }
        j.managerEdoc().validaException(j.managerEdoc().get(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=")
                                                + codificar(campo(sel, "CHAVE_ACESSO"))
                                                + QStringLiteral("&Url=2&Impressora=&ModoImpressao=impressora&quantidade=1")));
        impresso = true;
    }
    mensagemFinal(naoImpressos, impresso);
}

db::Query* selecaoMDFe(JanelaGerenciador& j)
{
    return selecaoMDFePreview ? selecaoMDFePreview(j.janela()) : nullptr;
}

void imprimirMDFe(JanelaGerenciador& j)
{
    db::Query* sel = selecaoMDFe(j);
    if (!temLinhas(sel)) {
        avisar(kNenhumSelecionado);
        ui::Abort();
    }
    QStringList naoImpressos;
    bool impresso = false;
    const QString impressora = impressoraEscolhida(j);
    for (sel->First(); !sel->Eof(); sel->Next()) {
        if (!nativo::mdfeImprimivel(campo(sel, "SITUACAO_MDFE"), inteiro(sel, "FORMA_EMISSAO"))) {
            naoImpressos << campo(sel, "NUMERO_MDFE");
            continue;
        }
        j.managerEdoc().validaException(j.managerEdoc().get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=")
                                                + codificar(campo(sel, "CHAVE_ACESSO")) + QStringLiteral("&Impressora=")
                                                + codificar(impressora)
                                                + QStringLiteral("&ModoImpressao=Impressora&quantidade=1&Url=0")));
        impresso = true;
    }
    mensagemFinal(naoImpressos, impresso);
}

// Builds and shows the NF-e or NFS-e conference page of the notes under key 5.
void conferenciaNotas(JanelaGerenciador& j, bool nfse, const QString& situacaoUltima, int tarjaUltima)
{
    DadosDanfeNFe dados;
    if (!(nfse ? nativo::carregarDadosConferenciaNFSe(dados) : nativo::carregarDadosConferencia(dados)))
        return;
    dados.notas.first();
    const QString situacao = nfse ? dados.notas.value(QStringLiteral("SITUACAO")).toString() : situacaoUltima;
    const QString recusa = nativo::recusaConferenciaCancelada(tarjaUltima, situacao);
    if (!recusa.isEmpty()) {
        avisar(recusa);
        ui::Abort();
    }
    j.habilitaBotoes(false, false);
    const QImage logo = logotipo();
    auto relatorio = nfse ? nativo::RelatorioNFSe(dados, logo) : nativo::RelatorioConferencia(dados, logo, situacaoUltima);
    relatorio->deviceType = report::DeviceType::Screen;
    try {
        relatorio->print();
    } catch (...) {
        j.habilitaBotoes(true, false);
        throw;
    }
    j.habilitaBotoes(true, false);
}

void visualizarNotas(JanelaGerenciador& j, bool nfse)
{
    frame::LimpaClausulaIn(5);
    j.habilitaBotoes(false, false);
    QString situacaoUltima;
    int tarjaUltima = 0;
    bool selecionou = false;
    try {
        db::Query* sel = selecaoNotas(j, nfse);
        if (!temLinhas(sel)) {
            avisar(kNenhumSelecionado);
            ui::Abort();
        }
        selecionou = true;
        if (!nfse)
            modoImpressaoUnidadeTributada(j);
        sel->First();
        tarjaUltima = parametrosImpressao(sel->FieldByName(QStringLiteral("CODIGO_EMPRESA"))->Value()).tarja;
        if (!nfse)
            j.exibirLog(QStringLiteral("Buscando documentos eletrônicos..."), kPreto);
        // The active page decides whether the notes are service notes.
        const bool servico = nfse || abaNFSe(j);
        QStringList arquivos;
        for (sel->First(); !sel->Eof(); sel->Next()) {
            situacaoUltima = campo(sel, "SITUACAO");
            const QString numero = campo(sel, "NUMERO_DOCUMENTO");
            const QString chave = campo(sel, "CHAVE_ACESSO");
            if (!nativo::notaImprimivel(situacaoUltima, inteiro(sel, "FORMA_EMISSAO"))) {
                frame::InsereClausulaIn(5, sel->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat());
                continue;
            }
            try {
                QString endereco, arquivo;
                if (servico) {
                    if (!nfse)
                        j.exibirLog(QStringLiteral("Realizando download da NFS-e ") + numero + QStringLiteral(" ..."), kPreto);
                    arquivo = nomeArquivo(numero);
                    endereco = j.managerEdoc().get(nativo::CaminhoImprimeNFSe(cidadeEmpresa(j), numero, campo(sel, "SERIE"), chave));
                } else {
                    j.exibirLog(QStringLiteral("Realizando download da NF-e ") + numero + QStringLiteral(" ..."), kPreto);
                    arquivo = nomeArquivo(chave);
                    endereco = j.managerEdoc().get(caminhoNFe(chave, QString(), true));
                }
                j.managerEdoc().validaException(endereco);
                baixar(j, endereco, arquivo);
                arquivos << arquivo;
            } catch (const std::exception& e) {
                // A document the manager does not hand over is named; the others still open.
                j.exibirLog(QStringLiteral("Falha ao obter o documento ") + numero + QStringLiteral(": ") + textoErro(e),
                            kVermelho);
            }
            QCoreApplication::processEvents();
        }
        if (!arquivos.isEmpty()) {
            if (!nfse)
                j.exibirLog(QStringLiteral("Donwload realizado com sucesso, abrindo arquivo ..."), kPreto);
            frame::AbreArquivo(frame::MesclaPDF(arquivos, nativo::NomeArquivoMesclado(QDateTime::currentDateTime())));
        }
    } catch (...) {
        // The documents end quietly; the conference still runs for the notes put so far.
    }
    j.habilitaBotoes(true, false);
    if (selecionou)
        conferenciaNotas(j, nfse, situacaoUltima, tarjaUltima);
}

} // namespace

std::function<void(report::Report&)> impressoraRelatorioEdoc;

QStringList itensImpressoras(const QString& lista)
{
    QStringList itens;
    for (const QString& s : lista.split(u';'))
        if (!s.trimmed().isEmpty())
            itens << s.trimmed();
    return itens;
}

int indiceImpressora(const QString& lista, const QString& armazenada)
{
    // Counted over the printers kept, so a blank segment does not shift the choice.
    const QStringList itens = itensImpressoras(lista);
    int indice = 0;
    for (int i = 0; i < itens.size(); ++i)
        if (itens[i] == armazenada.trimmed())
            indice = i;
    return indice;
}

void carregarImpressoras(JanelaGerenciador& j, const QString& lista, const QString& armazenada)
{
    j.comboImpressoras()->clear();
    j.comboImpressoras()->addItems(itensImpressoras(lista));
    j.comboImpressoras()->setCurrentIndex(j.comboImpressoras()->count() ? indiceImpressora(lista, armazenada) : -1);
}

QString impressoraEscolhida(const JanelaGerenciador& j)
{
    if (j.checkImpressaoEdoc()->isChecked() && j.comboImpressoras()->currentIndex() > 0)
        return j.comboImpressoras()->currentText();
    return {};
}

void imprimeFacade(JanelaGerenciador& j)
{
    if (j.modoNotaDestinada()) {
        try {
            if (gerenciarNotaDestinadaImpressao)
                gerenciarNotaDestinadaImpressao(j.janela(), QStringLiteral("Imprimir"));
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            j.exibirLog(textoErro(e), kVermelho);
        }
        return;
    }
    j.habilitaBotoes(false, false);
    try {
        if (j.abaMostrada() == AbaEdoc::MDFe)
            imprimirMDFe(j);
        else if (abaCTe(j))
            imprimirCTe(j);
        else
            imprimirNotas(j);
    } catch (const ui::SilentAbort&) {
    } catch (const std::exception& e) {
        j.habilitaBotoes(true, false);
        if (abaCTe(j) || j.abaMostrada() == AbaEdoc::MDFe)
            throw;
        j.exibirLog(textoErro(e), kVermelho);
        return;
    }
    j.habilitaBotoes(true, false);
}

void previewFacade(JanelaGerenciador& j)
{
    if (j.modoNotaDestinada()) {
        try {
            if (gerenciarNotaDestinadaImpressao)
                gerenciarNotaDestinadaImpressao(j.janela(), QStringLiteral("Visualizar"));
        } catch (const ui::SilentAbort&) {
        } catch (const std::exception& e) {
            j.exibirLog(textoErro(e), kVermelho);
        }
        return;
    }
    try {
        if (abaCTe(j))
            previewCTe(j);
        else if (j.abaMostrada() == AbaEdoc::MDFe)
            previewMDFe(j);
        else if (abaNFSe(j))
            previewNFSe(j);
        else
            previewNFe(j);
    } catch (const ui::SilentAbort&) {
    } catch (const std::exception& e) {
        j.exibirLog(textoErro(e), kVermelho);
    }
}

void previewNFe(JanelaGerenciador& j)
{
    visualizarNotas(j, false);
}

void previewNFSe(JanelaGerenciador& j)
{
    visualizarNotas(j, true);
}

void previewCTe(JanelaGerenciador& j)
{
    frame::LimpaClausulaIn(5);
    frame::LimpaClausulaIn(25);
    EstadoImpressao& e = estado(j);
    e.contadorPagina = 0;
    j.habilitaBotoes(false, false);
    bool normal = false, manual = false;
    try {
        db::Query* sel = j.selecionarCTe();
        if (!temLinhas(sel)) {
            avisar(kNenhumSelecionado);
            ui::Abort();
        }
        QStringList arquivos;
        for (sel->First(); !sel->Eof(); sel->Next()) {
            const QString situacao = campo(sel, "SITUACAO");
            // FS-DA: the DACTE printed in contingency is the document itself.
            if (situacao != QLatin1String("A") && situacao != QLatin1String("C") && inteiro(sel, "FORMA_EMISSAO") != 5) {
                const bool feitoAMao = inteiro(sel, "DOCUMENTO_MANUAL") != 0;
                frame::InsereClausulaIn(feitoAMao ? 25 : 5, sel->FieldByName(QStringLiteral("ID_CTE"))->AsFloat());
                (feitoAMao ? manual : normal) = true;
                continue;
            }
            try {
                const QString chave = campo(sel, "CHAVE_ACESSO");
                const QString arquivo = nomeArquivo(chave);
                const QString endereco = j.managerEdoc().get(QStringLiteral("/ManagerAPIWeb/cte/imprime?ChaveNota=") + codificar(chave)
                                                       + QStringLiteral("&url=1"));
                j.managerEdoc().validaException(endereco);
                baixar(j, endereco, arquivo);
                arquivos << arquivo;
            } catch (const std::exception& ex) {
                j.exibirLog(QStringLiteral("Falha ao obter o documento ") + campo(sel, "NUMERO_DOCUMENTO") + QStringLiteral(": ")
                                + textoErro(ex),
                            kVermelho);
            }
        }
        if (!arquivos.isEmpty())
            frame::AbreArquivo(frame::MesclaPDF(arquivos, nativo::NomeArquivoDactes(QDateTime::currentDateTime())));
    } catch (...) {
        // The PDF part opens nothing when it fails; the conference reports still come.
    }
    j.habilitaBotoes(true, false);
    e.contadorPagina = 0;
    const auto botoes = [&j](bool h) { j.habilitaBotoes(h, false); };
    if (normal)
        mostrarDacteConferencia(frame::Data_Base(), 0, conferenciaDacteDe(j.widgetJanela()), e.contadorPagina, logotipo, botoes);
    if (manual)
        mostrarDacteConferencia(frame::Data_Base(), 1, conferenciaDacteDe(j.widgetJanela()), e.contadorPagina, logotipo, botoes);
    j.habilitaBotoes(true, false);
}

void previewMDFe(JanelaGerenciador& j)
{
    j.habilitaBotoes(false, false);
    try {
        db::Query* sel = selecaoMDFe(j);
        if (!temLinhas(sel)) {
            avisar(kNenhumSelecionado);
            ui::Abort();
        }
        QStringList arquivos, naoImpressos;
        for (sel->First(); !sel->Eof(); sel->Next()) {
            if (!nativo::mdfeImprimivel(campo(sel, "SITUACAO_MDFE"), inteiro(sel, "FORMA_EMISSAO"))) {
                naoImpressos << campo(sel, "NUMERO_MDFE");
                continue;
            }
            const QString chave = campo(sel, "CHAVE_ACESSO");
            const QString endereco = j.managerEdoc().get(QStringLiteral("/ManagerAPIWeb/mdfe/imprime?ChaveNota=") + codificar(chave)
                                                   + QStringLiteral("&Url=1"));
            const QString arquivo = nomeArquivo(chave);
            try {
                baixar(j, endereco, arquivo);
            } catch (const std::exception&) {
                // a failed download leaves no file; the merge takes what there is
            }
            j.managerEdoc().validaException(endereco);
            if (QFile::exists(arquivo))
                arquivos << arquivo;
        }
        if (!naoImpressos.isEmpty()) {
            const nativo::MensagemImpressao m = nativo::mensagemFechamentoImpressao(naoImpressos, !arquivos.isEmpty());
            avisar(m.texto);
        }
        if (!arquivos.isEmpty())
            frame::AbreArquivo(frame::MesclaPDF(
                arquivos, QStringLiteral("MDFe") + QDateTime::currentDateTime().toString(QStringLiteral("ddMMyyyyhhmmss"))
                              + QStringLiteral(".pdf")));
    } catch (...) {
        j.habilitaBotoes(true, false);
        throw;
    }
    j.habilitaBotoes(true, false);
}

void gerenciaEnvioemailsNFSe(JanelaGerenciador& j, db::Query* notas)
{
    j.habilitaBotoes(false, false);
    try {
        if (notas && reenviarEmailNFSe)
            for (notas->First(); !notas->Eof(); notas->Next())
                reenviarEmailNFSe(j.janela(), notas->FieldByName(QStringLiteral("ID_NOTA_FISCAL"))->AsFloat(), campo(notas, "NOME_DEST"),
                                  campo(notas, "NUMERO_DOCUMENTO"),
                                  notas->FieldByName(QStringLiteral("ID_ENTIDADE_DEST"))->AsFloat());
    } catch (...) {
        j.habilitaBotoes(true, false);
        throw;
    }
    j.habilitaBotoes(true, false);
}

void carregarPreferenciasUsuario(JanelaGerenciador& j)
{
    EstadoImpressao& e = estado(j);
    j.comboImpressoras()->clear();
    db::Query f;
    f.SetDatabase(&frame::Data_Base());
    f.SQL().setLines({QStringLiteral("SELECT ID_ENTIDADE FROM TALVO_RH.FUNCIONARIO WHERE UPPER(USERNAME) = :USUARIO")});
    f.ParamByName(QStringLiteral("USUARIO"))->SetAsString(frame::UsuarioBanco().trimmed().toUpper());
    f.Open();
    e.entidade = f.IsEmpty() ? QVariant() : f.Fields()[0]->Value();
    if (!e.preferencias) {
        auto* q = new db::Query(&e);
        q->setObjectName(QStringLiteral("Q_UsuarioPreferencias"));
        q->SQL().setLines({QStringLiteral("SELECT ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE"),
                           QStringLiteral("  FROM TALVO.USUARIO_PREFERENCIAS"),
                           QStringLiteral(" WHERE ID_ENTIDADE = :ID_ENTIDADE")});
        q->SetCachedUpdates(true);
        auto* u = new db::UpdateSQL(q);
        u->ModifySQL().setLines({QStringLiteral("UPDATE TALVO.USUARIO_PREFERENCIAS SET UTILIZA_IMPRESSAO_EDOC = :UTILIZA_IMPRESSAO_EDOC,"),
                                 QStringLiteral("       IMPRESSORA = :IMPRESSORA"),
                                 QStringLiteral(" WHERE ID_USUARIO_PREFERENCIAS = :ID_USUARIO_PREFERENCIAS")});
        u->InsertSQL().setLines({QStringLiteral("INSERT INTO TALVO.USUARIO_PREFERENCIAS"),
                                 QStringLiteral("  (ID_USUARIO_PREFERENCIAS, UTILIZA_IMPRESSAO_EDOC, IMPRESSORA, ID_ENTIDADE)"),
                                 QStringLiteral("VALUES (:ID_USUARIO_PREFERENCIAS, :UTILIZA_IMPRESSAO_EDOC, :IMPRESSORA, :ID_ENTIDADE)")});
        q->SetUpdateObject(u);
        // Q_UsuarioPreferenciasAfterInsert: a new row takes its id from the sequence.
        q->AfterInsert = [](db::DataSet& ds) {
            ds.FieldByName(QStringLiteral("ID_USUARIO_PREFERENCIAS"))
                ->SetValue(frame::ProximoValorSequencia(QStringLiteral("TALVO.SQ_USUARIO_PREFERENCIAS")));
        };
        // Q_UsuarioPreferenciasAfterPost: the cached change is applied and committed.
        q->AfterPost = [](db::DataSet& ds) {
            ds.ApplyUpdates();
            ds.CommitUpdates();
            frame::Data_Base().Commit();
        };
        e.preferencias = q;
    }
    db::Query* q = e.preferencias;
    q->Close();
    q->SetDatabase(&frame::Data_Base());
    q->ParamByName(QStringLiteral("ID_ENTIDADE"))->SetValue(e.entidade);
    q->Open();
    const bool vazio = q->IsEmpty();
    const bool utiliza = !vazio && q->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->AsInteger() != 0;
    if (vazio)
        q->Insert();
    else
        q->Edit();
    const QSignalBlocker b(j.checkImpressaoEdoc());
    j.checkImpressaoEdoc()->setChecked(utiliza);
    if (utiliza)
        CheckUtilizaImpressaoEdocClick(j);
    else
        j.comboImpressoras()->setVisible(false);
}

void CheckUtilizaImpressaoEdocClick(JanelaGerenciador& j)
{
    db::Query* q = estado(j).preferencias;
    const bool editando = q && q->Active();
    if (j.checkImpressaoEdoc()->isChecked()) {
        j.comboImpressoras()->setVisible(true);
        if (editando)
            q->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->SetValue(1);
        carregarImpressoras(j, temLinhas(j.parametrosEdoc()) ? campo(j.parametrosEdoc(), "IMPRESSORAS_EDOC") : QString(),
                            editando ? q->FieldByName(QStringLiteral("IMPRESSORA"))->AsString() : QString());
    } else {
        j.comboImpressoras()->clear();
        j.comboImpressoras()->setVisible(false);
        if (editando)
            q->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->SetValue(0);
    }
}

void ComboBoxImpressorasCloseUp(JanelaGerenciador& j)
{
    db::Query* q = estado(j).preferencias;
    if (q && q->Active())
        q->FieldByName(QStringLiteral("IMPRESSORA"))->SetValue(j.comboImpressoras()->currentText());
}

void gravarPreferenciasUsuario(JanelaGerenciador& j)
{
    EstadoImpressao& e = estado(j);
    db::Query* q = e.preferencias;
    if (!q || !q->Active())
        return;
    if (q->State() == db::dsBrowse)
        q->IsEmpty() ? q->Insert() : q->Edit();
    if (j.checkImpressaoEdoc()->isChecked()) {
        q->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->SetValue(1);
        if (!j.comboImpressoras()->currentText().isEmpty())
            q->FieldByName(QStringLiteral("IMPRESSORA"))->SetValue(j.comboImpressoras()->currentText());
    } else {
        q->FieldByName(QStringLiteral("UTILIZA_IMPRESSAO_EDOC"))->SetValue(0);
        q->FieldByName(QStringLiteral("IMPRESSORA"))->SetValue(QString());
    }
    q->FieldByName(QStringLiteral("ID_ENTIDADE"))->SetValue(e.entidade);
    q->Post();
}

} // namespace talvo::edoc
