#include "edoc/U_eDocNFCe.h"

#include "edoc/U_eDocRegras.h"
#include "frame/U_DataModule_Library.h"
#include "platform/dataaware/RichEdit.h"
#include "platform/db/Database.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/format/Windows1252.h"
#include "platform/ui/Rtf.h"

#include <QComboBox>
#include <QDateTime>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace talvo::edoc {

namespace {

QString msg(const std::exception& e)
{
    if (auto* m = dynamic_cast<const ErroManager*>(&e))
        return m->texto();
    return QString::fromUtf8(e.what());
}

// The text as it survives the system's ANSI code page.
QString ansi(const QString& s)
{
    return format::fromWindows1252(format::toWindows1252(s));
}

QString numeroCupom(double id)
{
    return QString::number(static_cast<qint64>(id));
}

// A statement that commits on its own unless the caller holds a transaction.
void executarCommit(db::Database& banco, db::Query& q)
{
    if (banco.InTransaction()) {
        q.ExecSQL();
        return;
    }
    banco.StartTransaction();
    try {
        q.ExecSQL();
        banco.Commit();
    } catch (...) {
        banco.Rollback();
        throw;
    }
}

} // namespace

// ---- the caller's log ----

FitaDocumento::FitaDocumento() : doc_(std::make_unique<QTextDocument>()) {}
FitaDocumento::~FitaDocumento() = default;

QByteArray FitaDocumento::conteudoRtf() const
{
    return ui::rtf::write(*doc_);
}

void FitaDocumento::adicionar(const QString& linha)
{
    QTextCursor c(doc_.get());
    c.movePosition(QTextCursor::End);
    if (!doc_->isEmpty())
        c.insertBlock();
    QTextCharFormat f;
    f.setForeground(ui::toQColor(cor_));
    f.setFontWeight(negrito_ ? QFont::Bold : QFont::Normal);
    c.insertText(linha, f);
}

void FitaDocumento::estilo(ui::TColor cor, bool negrito)
{
    cor_ = cor;
    negrito_ = negrito;
}

QStringList FitaDocumento::linhasComEstilo() const
{
    QStringList r;
    for (QTextBlock b = doc_->begin(); b.isValid(); b = b.next()) {
        if (b.text().isEmpty() && doc_->isEmpty())
            break;
        QTextCharFormat f = b.charFormat();
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            f = it.fragment().charFormat();
            break;
        }
        r << b.text() + QStringLiteral("|") + QStringLiteral("%1").arg(ui::fromQColor(f.foreground().color()), 6, 16, QLatin1Char('0')).toUpper()
                 + (f.fontWeight() >= QFont::Bold ? QStringLiteral("*") : QString());
    }
    return r;
}

QByteArray FitaRichEdit::conteudoRtf() const
{
    return edit_.RichText();
}

void FitaRichEdit::adicionar(const QString& linha)
{
    edit_.Lines().Add(linha);
}

void FitaRichEdit::estilo(ui::TColor cor, bool negrito)
{
    edit_.SelAttributes().SetColor(cor);
    edit_.SelAttributes().SetStyle(negrito ? dataaware::TFontStyles{dataaware::fsBold} : dataaware::TFontStyles{});
}

// ---- replies ----

TStatusNFCe ValidarStatusNFCe(const QString& retorno, const TStatusNFCe& anterior)
{
    TStatusNFCe st = anterior;
    QString s = retorno;
    s.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    s = s.trimmed();
    s = textoDepois(s, QStringLiteral("AMBIENTE="));
    st.Ambiente = textoLimpo(textoAte(s, QStringLiteral("MODOATUAL")));
    s = textoDepois(s, QStringLiteral("MODOATUAL="));
    // The mode ends where the next field starts: the scan's when it comes first.
    QString modo = textoAte(s, QStringLiteral("NORMAL="));
    const int scan = modo.indexOf(QStringLiteral("SCAN="));
    if (scan >= 0)
        modo = modo.left(scan);
    modo = textoLimpo(modo);
    if (modo == QLatin1String("Normal"))
        st.Modo = 0;
    else if (modo == QLatin1String("FSDA") || modo == QLatin1String("FS"))
        st.Modo = 1;
    else if (modo == QLatin1String("DPEC"))
        st.Modo = 2;
    else if (modo == QLatin1String("SCAN"))
        st.Modo = 3;
    s = textoDepois(s, QStringLiteral("SCAN="), 4);
    st.SitScan = textoLimpo(textoAte(s, QStringLiteral("NORMAL=")));
    s = textoDepois(s, QStringLiteral("NORMAL="), 4);
    st.SitSefaz = textoLimpo(textoAte(s, QStringLiteral("[Estatística]")));
    return st;
}

// ---- the coupon operations ----

NFCeEdoc::NFCeEdoc(db::Database* pdv) : pdv_(pdv), parametros_(std::make_unique<db::Query>())
{
    parametros_->setObjectName(QStringLiteral("Q_Parametros_NFCe_DBE"));
    parametros_->SQL().setLines({
        QStringLiteral("SELECT TALVO.SO_ALFANUMERICO(E.CGC) CNPJ, P.EDOC_HOST, P.EDOC_PORTA, P.EDOC_GRUPO, P.EDOC_USUARIO,"),
        QStringLiteral("       P.EDOC_SENHA, P.EDOC_DELIMITADOR, P.EDOC_SERIE_SCAN, P.EDOC_MOTIVOS_CONTINGENCIA,"),
        QStringLiteral("       P.VERSAO_XML_NFCE, P.VERSAO_XML, P.IMPRESSORAS_EDOC, P.IDENTIFICACAO_AMBIENTE_NFCE,"),
        QStringLiteral("       D.SEQUENCIAL_PDV, D.NFCE_IMPRESSORA, D.FORMA_IMPRESSAO, D.SERIE_NOTA, V.SERIE SERIE_NFE,"),
        QStringLiteral("       D.CONTINGENCIA_FORMA, NVL(D.TIPO_EMISSAO_CONTINGENCIA, 9) TIPO_EMISSAO_CONTINGENCIA,"),
        QStringLiteral("       NVL(D.CONTINGENCIA_MOTIVO, 'Contingência OFFLINE configurada automaticamente pelo sistema')"),
        QStringLiteral("       CONTINGENCIA_MOTIVO"),
        QStringLiteral("  FROM TALVO_PDV.PARAMETROS P, TALVO_PDV.EMPRESA E, TALVO_PDV.PDV D, TALVO_PDV.PARAMETROS_VENDA V"),
        QStringLiteral(" WHERE P.CODIGO_EMPRESA = E.CODIGO_EMPRESA"),
        QStringLiteral("   AND D.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("   AND V.CODIGO_EMPRESA(+) = P.CODIGO_EMPRESA"),
        QStringLiteral("   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
        QStringLiteral("   AND (D.SEQUENCIAL_PDV = :SEQUENCIAL_PDV OR :SEQUENCIAL_PDV = 0)"),
        QStringLiteral(" ORDER BY D.SEQUENCIAL_PDV"),
    });
}

NFCeEdoc::~NFCeEdoc() = default;

db::Database& NFCeEdoc::compartilhado()
{
    return sessaoCompartilhada ? *sessaoCompartilhada : frame::Data_Base();
}

db::Database& NFCeEdoc::banco()
{
    return conexaoPDV(FtipoConexao, pdv_);
}

void NFCeEdoc::setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                       TOrigemEnvio_Log Origem_Envio_log)
{
    FtipoConexao = tipoConexao;
    ParametrosManager p;
    bool temLinha = false;
    auto ler = [&p](db::Query& q) {
        auto v = [&q](const char* c) {
            const QVariant x = q.FieldByName(QString::fromLatin1(c))->Value();
            return x.isNull() ? QVariant() : QVariant(x.toString().trimmed());
        };
        p.cnpj = v("CNPJ");
        p.edoc_host = v("EDOC_HOST");
        p.edoc_porta = v("EDOC_PORTA");
        p.edoc_grupo = v("EDOC_GRUPO");
        p.edoc_usuario = v("EDOC_USUARIO");
        p.edoc_senha = v("EDOC_SENHA");
        p.edoc_delimitador = v("EDOC_DELIMITADOR");
    };
    if (tipoConexao == TTipoConexao::tcDBE) {
        db::Query& q = *parametros_;
        q.Close();
        q.SetDatabase(&banco());
        q.ParamByName(QStringLiteral("CODIGO_EMPRESA"))->SetAsInteger(empresa);
        q.ParamByName(QStringLiteral("SEQUENCIAL_PDV"))->SetAsFloat(Sequencial_PDV);
        q.Open();
        temLinha = !q.IsEmpty();
        if (temLinha)
            ler(q);
    } else {
        // The NF-e parameters of the company on the host's session.
        db::Query q;
        q.SetDatabase(&frame::Data_Base());
        q.SQL().setLines({QStringLiteral("SELECT edoc_usuario, edoc_host, edoc_porta, edoc_grupo, edoc_senha, edoc_delimitador,"),
                          QStringLiteral("       talvo.so_alfanumerico(e.cgc) cnpj"),
                          QStringLiteral("  FROM TALVO_NFE.PARAMETROS p, TALVO_FIS.EMPRESA e"),
                          QStringLiteral(" WHERE p.codigo_empresa = e.codigo_empresa"),
                          QStringLiteral("   AND p.codigo_empresa = :codigo_empresa")});
        q.ParamByName(QStringLiteral("codigo_empresa"))->SetAsInteger(empresa);
        q.Open();
        temLinha = !q.IsEmpty();
        if (temLinha)
            ler(q);
    }
    if (!temLinha)
        return;
    // The credentials go only into the cookie line, which the manager's client never logs.
    manager_.configurar(p);
    fOrigemEnvioNota = Origem_Envio_log;
}

TStatusNFCe NFCeEdoc::ConsultarStatusNFCe(FitaNFCe* mmFita)
{
    try {
        RegistrarLogNFCe(QStringLiteral("Consultando Status do Serviço..."), mmFita, 0);
        const QString retorno = manager_.get(QStringLiteral("/ManagerAPIWeb/nfce/status"));
        const TStatusNFCe st = ValidarStatusNFCe(retorno);
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return st;
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

TStatusNFCe NFCeEdoc::ConsultarStatusNFe(FitaNFCe* mmFita)
{
    try {
        const QString retorno = manager_.get(QStringLiteral("/ManagerAPIWeb/nfe/status"));
        TStatusNFCe st;
        if (textoCertificadoVencido(retorno).isEmpty()) {
            manager_.validaException(retorno);
            st = ValidarStatusNFeParametros(retorno);
        }
        RegistrarLogNFCe(QStringLiteral("   ") + retorno, mmFita, 0);
        return st;
    } catch (const std::exception& e) {
        throw ErroManager(msg(e));
    }
}

void NFCeEdoc::CarregarMotivosContingenciaNFCe(QComboBox* Combo)
{
    if (!parametros_->Active()) {
        parametros_->SetDatabase(&banco());
        parametros_->Open();
    }
    const QString texto = parametros_->IsEmpty()
        ? QString()
        : parametros_->FieldByName(QStringLiteral("EDOC_MOTIVOS_CONTINGENCIA"))->AsString();
    for (const QString& m : motivosContingencia(texto))
        Combo->addItem(m);
    Combo->setCurrentIndex(-1);
}

void NFCeEdoc::RegistrarLogNFCe(const QString& Ocorrencia, FitaNFCe* mmFita, double idCupom)
{
    const bool gravar = Ocorrencia == QLatin1String("Gravar");
    const bool porOrigem = fOrigemEnvioNota == TOrigemEnvio_Log::oePDV || fOrigemEnvioNota == TOrigemEnvio_Log::oeThreadEnvio;
    if ((porOrigem || gravar) && idCupom > 0) {
        try {
            db::Database& b = banco();
            db::Query q;
            q.SetDatabase(&b);
            if (mmFita) {
                QByteArray rtf = mmFita->conteudoRtf();
                if (fOrigemEnvioNota == TOrigemEnvio_Log::oeGerenciadoreDOC && gravar) {
                    // The sale's own log first, the manager screen's lines after it.
                    db::Query lido;
                    lido.SetDatabase(&b);
                    lido.SQL().setLines({QStringLiteral(" SELECT LOG_OPERACAO_VENDA    FROM TALVO_PDV.CUPOM      WHERE ID_CUPOM = :P_ID_CUPOM ")});
                    lido.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
                    lido.Open();
                    const QByteArray guardado = lido.IsEmpty() ? QByteArray()
                        : format::toWindows1252(lido.FieldByName(QStringLiteral("LOG_OPERACAO_VENDA"))->AsString());
                    QTextDocument junto;
                    if (ui::rtf::isRtf(guardado))
                        ui::rtf::read(guardado, junto);
                    else if (!guardado.isEmpty())
                        junto.setPlainText(format::fromWindows1252(guardado));
                    if (junto.isEmpty())
                        ui::rtf::read(rtf, junto);
                    else
                        ui::rtf::append(rtf, junto);
                    rtf = ui::rtf::write(junto);
                }
                q.SQL().setLines({QStringLiteral(" UPDATE TALVO_PDV.CUPOM     SET LOG_OPERACAO_VENDA = :P_DESCRICAO_LOG   WHERE TALVO_PDV.CUPOM.ID_CUPOM = :P_ID_CUPOM ")});
                q.ParamByName(QStringLiteral("P_DESCRICAO_LOG"))->SetAsMemo(format::fromWindows1252(rtf));
            } else {
                q.SQL().setLines({QStringLiteral(" UPDATE TALVO_PDV.CUPOM     SET LOG_OPERACAO_ENVIO = :P_DESCRICAO_LOG   WHERE TALVO_PDV.CUPOM.ID_CUPOM = :P_ID_CUPOM ")});
                q.ParamByName(QStringLiteral("P_DESCRICAO_LOG"))->SetAsString(Ocorrencia);
            }
            q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
            executarCommit(b, q);
        } catch (const std::exception& e) {
            throw ErroManager(QStringLiteral("Ocorreu o seguinte erro ao tentar gerar o log no banco de dados: ") + msg(e));
        }
    }
    if (mmFita && !gravar)
        mmFita->adicionar(QStringLiteral("   ") + Ocorrencia);
}

void NFCeEdoc::executarBloco(const QString& sql, const QString& mensagem, const std::function<void(db::Query&)>& parametros)
{
    try {
        db::Query q;
        q.SetDatabase(&banco());
        q.SQL().setLines({sql});
        if (parametros)
            parametros(q);
        q.ExecSQL();
    } catch (const std::exception& e) {
        throw ErroManager(mensagem + msg(e));
    }
}

void NFCeEdoc::SetarNFCeAutorizada(const TRetornoManager& retorno)
{
    executarBloco(QStringLiteral(" BEGIN    UPDATE TALVO_PDV.CUPOM       SET TALVO_PDV.CUPOM.SITUACAO = :SITUACAO          ,TALVO_PDV.CUPOM.NUMERO_PROTOCOLO = :NUMERO_PROTOCOLO         ,TALVO_PDV.CUPOM.DATA_AUTORIZACAO = :DATA_AUTORIZACAO         ,TALVO_PDV.CUPOM.CHAVE_ACESSO     = :CHAVE_ACESSO    WHERE ID_CUPOM = ")
                      + numeroCupom(retorno.id_documento) + QStringLiteral(";") + QStringLiteral("  COMMIT; ") + QStringLiteral(" END; "),
                  QStringLiteral("Ocorreu o seguinte erro ao atualizar a NFCe com autorizada: "), [&](db::Query& q) {
                      QDateTime data = QDateTime::currentDateTime();
                      if (!retorno.dataAutorizacao.isEmpty()) {
                          data = QDateTime::fromString(retorno.dataAutorizacao.trimmed(), QStringLiteral("dd/MM/yyyy HH:mm:ss"));
                          if (!data.isValid())
                              data = QDateTime(QDate::fromString(retorno.dataAutorizacao.trimmed(), QStringLiteral("dd/MM/yyyy")), QTime(0, 0));
                          if (!data.isValid())
                              throw std::runtime_error(("'" + retorno.dataAutorizacao + "' is not a valid date and time").toStdString());
                      }
                      q.ParamByName(QStringLiteral("SITUACAO"))->SetAsString(QStringLiteral("A"));
                      q.ParamByName(QStringLiteral("NUMERO_PROTOCOLO"))->SetAsString(retorno.protocolo);
                      q.ParamByName(QStringLiteral("DATA_AUTORIZACAO"))->SetAsDateTime(data);
                      q.ParamByName(QStringLiteral("CHAVE_ACESSO"))->SetAsString(retorno.chaveAcesso);
                  });
}

void NFCeEdoc::SetarNFCeDenegada(double idCupom)
{
    executarBloco(QStringLiteral(" BEGIN      UPDATE TALVO_PDV.CUPOM       SET TALVO_PDV.CUPOM.SITUACAO = 'G'    WHERE ID_CUPOM = :ID_CUPOM;  COMMIT;  END; "),
                  QStringLiteral("Problemas ao setar a situação da NFCe para Denegada!\r"),
                  [&](db::Query& q) { q.ParamByName(QStringLiteral("ID_CUPOM"))->SetAsFloat(idCupom); });
}

void NFCeEdoc::SetarNFCeDigitacao(double idCupom)
{
    executarBloco(QStringLiteral(" BEGIN   UPDATE TALVO_PDV.CUPOM       SET TALVO_PDV.CUPOM.SITUACAO = 'D'    WHERE TALVO_PDV.CUPOM.ID_CUPOM = ")
                      + numeroCupom(idCupom) + QStringLiteral(";") + QStringLiteral("  COMMIT; ") + QStringLiteral(" END;"),
                  QStringLiteral("Problemas ao setar a situação da NFCe para Digitação\r"));
}

void NFCeEdoc::SetarNFCeProcessamento(double idCupom)
{
    executarBloco(QStringLiteral(" BEGIN   UPDATE TALVO_PDV.CUPOM       SET TALVO_PDV.CUPOM.SITUACAO = 'P'    WHERE TALVO_PDV.CUPOM.ID_CUPOM = ")
                      + numeroCupom(idCupom) + QStringLiteral(";") + QStringLiteral("  COMMIT; ") + QStringLiteral(" END;"),
                  QStringLiteral("Problemas ao setar a situação da NFCe para Em Processamento!\r"));
}

void NFCeEdoc::GravarProtocoloCancelamentoNFCe(const QString& protocolo, double idCupom)
{
    executarBloco(QStringLiteral(" BEGIN    UPDATE TALVO_PDV.CUPOM      SET TALVO_PDV.CUPOM.CANCELAMENTO_PROTOCOLO = :CANCELAMENTO_PROTOCOLO     WHERE TALVO_PDV.CUPOM.ID_CUPOM  = :P_ID_CUPOM;  COMMIT; END; "),
                  QStringLiteral("Ocorreu o seguinte erro ao atualizar no banco de dados o XML de cancelamento: "), [&](db::Query& q) {
                      q.ParamByName(QStringLiteral("CANCELAMENTO_PROTOCOLO"))->SetAsString(protocolo);
                      q.ParamByName(QStringLiteral("P_ID_CUPOM"))->SetAsFloat(idCupom);
                  });
}

void NFCeEdoc::GravarTX2NFCe(const TNFCe& nfce)
{
    try {
        db::Database& b = banco();
        db::Query q;
        q.SetDatabase(&b);
        q.SQL().setLines({QStringLiteral("UPDATE TALVO_PDV.CUPOM    SET TALVO_PDV.CUPOM.TXT2     = :PTXT2  WHERE TALVO_PDV.CUPOM.ID_CUPOM = :PID_CUPOM ")});
        q.ParamByName(QStringLiteral("PTXT2"))->SetAsMemo(ansi(nfce.NFCe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        q.ParamByName(QStringLiteral("PID_CUPOM"))->SetAsFloat(nfce.id_NFCe);
        executarCommit(b, q);
    } catch (const std::exception&) {
        // The text is only a record of what was sent.
    }
}

} // namespace talvo::edoc
