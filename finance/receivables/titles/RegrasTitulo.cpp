#include "finance/receivables/titles/RegrasTitulo.h"

#include "finance/receivables/titles/ConsultaTitulos.h"
#include "frame/U_DataModule_Library.h"
#include "frame/U_RotinasBanco.h"
#include "platform/db/ValueText.h"
#include "platform/format/DateTime.h"
#include "platform/format/Numbers.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

namespace talvo::finance {

namespace {

db::Field* campo(const db::DataSet& d, const char* nome)
{
    return d.FieldByName(QString::fromLatin1(nome));
}

bool inserindo(const db::DataSet& d)
{
    return d.State() == db::dsInsert;
}

// A field to check: every field of a new title, of a stored one only when changed.
bool alterado(const db::DataSet& d, const char* nome)
{
    if (inserindo(d))
        return true;
    const db::Field* f = campo(d, nome);
    return f->AsString() != db::text::variantToText(f->OldValue());
}

QVariant consultaValor(const QString& sql, const QVariantList& valores)
{
    db::Query q;
    q.SetDatabase(&frame::Data_Base());
    q.SQL().Add(sql);
    for (int i = 0; i < valores.size(); ++i) {
        db::Param* p = q.Params()[i];
        p->SetValue(valores[i]);
    }
    q.Open();
    return q.IsEmpty() ? QVariant() : q.Fields()[0]->Value();
}

bool vazio(const db::Field* f)
{
    return f->IsNull() || f->AsString().trimmed().isEmpty();
}

QString formata(double v)
{
    return format::FormatFloat(QStringLiteral("####0.00"), v);
}

} // namespace

void RecusaGravacao(const Recusa& r)
{
    switch (r.tipo) {
    case Recusa::Informacao:
        ui::MessageDlg(r.texto, ui::mtInformation, {ui::mbOK});
        break;
    case Recusa::Erro:
        ui::MessageDlg(r.texto, ui::mtError, {ui::mbOK});
        break;
    case Recusa::Simples:
        ui::ShowMessage(r.texto);
        break;
    case Recusa::Atencao:
        ui::Application->MessageBox(r.texto, r.titulo.isEmpty() ? QStringLiteral("Atenção") : r.titulo,
                                    ui::MB_OK | ui::MB_ICONWARNING);
        break;
    case Recusa::Aviso:
        ui::MessageDlg(r.texto, ui::mtWarning, {ui::mbOK});
        break;
    }
    ui::Abort();
}

int DiasEmissaoTituloAvulso()
{
    const QVariant v = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.PARAMETRO_CONTABIL"), QStringLiteral("VALOR_N"),
                                               QStringLiteral("NOME"), QString(),
                                               QStringLiteral("p$dias_emissao_titulo_avulso"));
    return v.isNull() ? 0 : v.toInt();
}

bool habilitarDataEmissao(const db::DataSet& DataSet, int dias)
{
    return inserindo(DataSet) && campo(DataSet, "ORIGEM")->AsString().startsWith(u'D') && dias > 0;
}

void DefaultsNovoTitulo(db::DataSet& d, const DefaultsTitulo& p)
{
    campo(d, "CHAVE")->SetAsLargeInt(frame::ProximoValorSequencia(QStringLiteral("TALVO_FIN.SQ_TITULO_RECEBER")));
    const int empresa = p.empresaEscolhida != 0 ? p.empresaEscolhida : frame::EmpresaAtual().toInt();
    campo(d, "CODIGO_EMPRESA")->SetAsInteger(empresa);
    campo(d, "CODIGO_EMPRESA_LOCAL")->SetAsInteger(empresa);
    campo(d, "ORIGEM")->SetAsString(QStringLiteral("D"));
    campo(d, "MANUAL")->SetAsInteger(1);
    campo(d, "SITUACAO_APROVACAO")->SetAsString(QStringLiteral("P"));
    campo(d, "DESCRICAO_SITUACAO_APROVACAO")->SetAsString(QStringLiteral("Pendente"));
    campo(d, "CODIGO_INDICE")->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIS.EMPRESA"),
                                                                QStringLiteral("CODIGO_INDICE"),
                                                                QStringLiteral("CODIGO_EMPRESA"), QString(), empresa));
    campo(d, "DATA_EMISSAO")->SetAsDateTime(QDateTime(p.hoje, QTime(0, 0)));
    const QVariant especie = consultaValor(QStringLiteral("SELECT MAX(CODIGO_ESPECIE) FROM TALVO_FIN.ESPECIE_TITULO"), {});
    campo(d, "CODIGO_ESPECIE")->SetValue(especie);
    campo(d, "DESCRICAO_ESPECIE_TITULO")
        ->SetValue(especie.isNull() ? QVariant()
                                    : frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"),
                                                              QStringLiteral("DESCRICAO"), QStringLiteral("CODIGO_ESPECIE"),
                                                              QString(), especie));
    campo(d, "VALOR_FECHAMENTO_CAMBIO")->SetAsFloat(0);
    const QVariant cifra = consultaValor(QStringLiteral("SELECT I.CIFRA FROM TALVO_FIN.INDICE I, TALVO.CONFIG_TALVO C "
                                                        "WHERE I.CODIGO_INDICE = C.MOEDA_NACIONAL"),
                                         {});
    if (!cifra.isNull())
        campo(d, "CIFRA_MOEDA_NACIONAL")->SetValue(cifra);
    campo(d, "NUMERO_TITULO_BANCO")->SetAsString(QStringLiteral("."));
}

std::optional<Recusa> ValidaDataEmissao(const db::DataSet& d, const ContextoRegras& c)
{
    if (!habilitarDataEmissao(d, c.diasEmissao))
        return std::nullopt;
    const QDate emissao = campo(d, "DATA_EMISSAO")->AsDateTime().date();
    const QDate inicio = c.hoje.addDays(-c.diasEmissao);
    if (emissao.isValid() && emissao >= inicio && emissao <= c.hoje)
        return std::nullopt;
    return Recusa{Recusa::Atencao, QStringLiteral("Data de Emissão não permitida!") + u'\r'
                                       + QStringLiteral(" Informe uma data entre ") + format::DateToStr(inicio)
                                       + QStringLiteral(" e ") + format::DateToStr(c.hoje)};
}

std::optional<Recusa> VerificaTitulo(db::DataSet& d, ContextoRegras& c)
{
    const bool novo = inserindo(d);
    const QVariant empresa = campo(d, "CODIGO_EMPRESA")->Value();
    // 1, 2: the manual mark and the species id.
    if (novo)
        campo(d, "MANUAL")->SetAsInteger(campo(d, "ORIGEM")->AsString() == QLatin1String("D") ? 1 : 0);
    campo(d, "SEQUENCIAL_ESPECIE_TITULO")
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_TITULO"),
                                           QStringLiteral("SEQUENCIAL_ESPECIE_TITULO"), QStringLiteral("CODIGO_ESPECIE"),
                                           QString(), campo(d, "CODIGO_ESPECIE")->Value()));
    // 3: the company's parameters.
    const QVariant obrigatorioObjeto = consultaValor(
        QStringLiteral("SELECT NVL(OBRIGATORIO_OBJETO_CUSTO, 0) FROM TALVO_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :1"),
        {empresa});
    const bool objetoObrigatorio = obrigatorioObjeto.toInt() == 1;
    // 4
    if (novo && !c.faturamentoDetalheExiste && campo(d, "ORIGEM")->AsString() == QLatin1String("F"))
        return Recusa{Recusa::Informacao, QStringLiteral("Não é possível incluir títulos com a Origem Faturamento!")};
    // 5
    const QVariant cliente = campo(d, "CODIGO_CLIENTE")->Value();
    campo(d, "DESCRICAO_TITULO")
        ->SetValue(!cliente.isNull() && campo(d, "CODIGO_CLIENTE")->AsFloat() != 0
                       ? frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.CLIENTE"), QStringLiteral("RAZAO_SOCIAL"),
                                                 QStringLiteral("CODIGO_CLIENTE"), QString(), cliente)
                       : frame::BuscaCampoTabela(QStringLiteral("TALVO_GER.EMPENHO"), QStringLiteral("DESCRICAO"),
                                                 QStringLiteral("CODIGO_EMPENHO"), QString(),
                                                 campo(d, "CODIGO_EMPENHO")->Value()));
    // 6
    const bool empenhoAlterado = alterado(d, "CODIGO_EMPENHO");
    if (empenhoAlterado) {
        const QVariant tipo = consultaValor(QStringLiteral("SELECT G.TIPO FROM TALVO_GER.EMPENHO E, TALVO_GER.GRUPO_EMPENHO G "
                                                           "WHERE G.SEQUENCIAL_GRUPO_EMPENHO = E.SEQUENCIAL_GRUPO_EMPENHO "
                                                           "AND E.CODIGO_EMPENHO = :1"),
                                            {campo(d, "CODIGO_EMPENHO")->Value()});
        if (tipo.toString() != QLatin1String("R") && tipo.toString() != QLatin1String("I"))
            return Recusa{Recusa::Erro,
                          c.planoContasUnificado == 1
                              ? QStringLiteral("A Conta Contábil deve pertencer a um grupo do tipo 'Receitas' ou 'Não "
                                               "Operacionais' !")
                              : QStringLiteral("O empenho deve pertencer a um grupo de empenho do tipo 'Receitas' ou "
                                               "'Não Operacionais' !")};
    }
    const bool objetoAlterado = alterado(d, "CODIGO_OBJETO_CUSTO");
    if (c.planoContasUnificado == 1) {
        // 7: the ledger account of the unified chart.
        db::Query conta;
        conta.SetDatabase(&frame::Data_Base());
        conta.SQL().Add(QStringLiteral("SELECT NVL(POSSUI_OBJETO_CUSTO, 0) POSSUI_OBJETO_CUSTO, NVL(POSSUI_CENTRO_CUSTO, 0) "
                                       "POSSUI_CENTRO_CUSTO FROM TALVO_FIS.CONTA_CONTABIL WHERE CONTA = :CONTA AND "
                                       "CODIGO_EMPRESA = :EMPRESA"));
        conta.ParamByName(QStringLiteral("CONTA"))->SetValue(campo(d, "CODIGO_EMPENHO")->Value());
        conta.ParamByName(QStringLiteral("EMPRESA"))->SetValue(empresa);
        conta.Open();
        const int possuiObjeto = conta.IsEmpty() ? 0 : conta.FieldByName(QStringLiteral("POSSUI_OBJETO_CUSTO"))->AsInteger();
        const int possuiCentro = conta.IsEmpty() ? 0 : conta.FieldByName(QStringLiteral("POSSUI_CENTRO_CUSTO"))->AsInteger();
        if (possuiObjeto >= 1) {
            if (novo && objetoObrigatorio && vazio(campo(d, "CODIGO_OBJETO_CUSTO")))
                return Recusa{Recusa::Erro, QStringLiteral("Objeto de Custo Obrigatório")};
            if (empenhoAlterado || objetoAlterado) {
                const QVariant permitido = consultaValor(
                    QStringLiteral("SELECT COUNT(*) FROM TALVO_GER.OBJETO_CUSTO O, TALVO_FIS.CONTA_CONTABIL_OBJETO_CUSTO C "
                                   "WHERE C.CODIGO_OBJETO_CUSTO = O.CODIGO_OBJETO_CUSTO AND NVL(O.ATIVO, 0) = 1 "
                                   "AND C.CONTA = :1 AND O.CODIGO_OBJETO_CUSTO = :2"),
                    {campo(d, "CODIGO_EMPENHO")->Value(), campo(d, "CODIGO_OBJETO_CUSTO")->Value()});
                if (permitido.toInt() == 0)
                    return Recusa{Recusa::Erro, QStringLiteral("Objeto de Custo não permitido para esta Conta Contábil! "
                                                               "Verificar Tabela de Rateio! ")};
            }
        }
        if (possuiCentro == 0)
            campo(d, "CODIGO_OBJETO_CUSTO")->Clear();
        if (!vazio(campo(d, "CODIGO_EMPENHO")) && empenhoAlterado) {
            const QVariant valida = consultaValor(
                QStringLiteral("SELECT COUNT(*) FROM TALVO_GER.EMPENHO E, TALVO_FIS.CONTA_CONTABIL CC "
                               "WHERE E.CODIGO_EMPENHO = :1 AND NVL(E.ATIVO, 0) = 1 AND NVL(E.TIPO_EMPENHO_FINANCEIRO, 0) = 1 "
                               "AND CC.CONTA = E.CODIGO_EMPENHO "
                               "AND (CC.CODIGO_EMPRESA = :2 OR CC.CODIGO_EMPRESA IN (SELECT F.CODIGO_EMPRESA FROM "
                               "TALVO_FIS.FILIAL F WHERE F.CODIGO_EMPRESA_FILIAL = :2)) "
                               "AND TALVO_FIS.PKG_CONTA_CONTABIL.POSSUI_FILHOS(CC.CONTA, CC.CODIGO_EMPRESA) = 0"),
                {campo(d, "CODIGO_EMPENHO")->Value(), empresa});
            if (valida.toInt() == 0)
                return Recusa{Recusa::Erro,
                              QStringLiteral("Conta Contábil inválida, não pertencente á empresa ou não visível no Módulo "
                                             "Financeiro! É necessário configurá-la no cadastro de Plano de Contas! ")};
        }
    } else if (novo && objetoObrigatorio && vazio(campo(d, "CODIGO_OBJETO_CUSTO"))) {
        // 8
        return Recusa{Recusa::Erro, QStringLiteral("Objeto de Custo Obrigatório")};
    }
    // 9
    campo(d, "TIPO_COBRANCA")
        ->SetValue(frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ESPECIE_COBRANCA"), QStringLiteral("TIPO"),
                                           QStringLiteral("ID_ESPECIE_COBRANCA"), QString(),
                                           campo(d, "ID_ESPECIE_COBRANCA")->Value()));
    // 10 is the editor's (its current account), run by the window.
    // 11: the supplier advance this title reimburses.
    const QVariant adiantamento = frame::BuscaCampoTabela(QStringLiteral("TALVO_FIN.ADIANTAMENTO_RESARCIMENTO"),
                                                          QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR"),
                                                          QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(),
                                                          campo(d, "CHAVE")->Value());
    if (!adiantamento.isNull())
        c.idAdiantamentoFornecedor = adiantamento.toDouble();
    if (c.idAdiantamentoFornecedor != 0 && alterado(d, "VALOR")) {
        db::Query a;
        a.SetDatabase(&frame::Data_Base());
        a.SQL().setLines({
            QStringLiteral("SELECT ROUND(NVL((SELECT SUM(V.VALOR_PAGO) FROM TALVO_MAT.VENCIMENTOS_NOTA V"),
            QStringLiteral("                  WHERE V.SEQUENCIAL_TITULO_PAGAR = A.SEQUENCIAL_TITULO_PAGAR), 0), 2) VALOR_PAGO,"),
            QStringLiteral("       ROUND(NVL((SELECT SUM(T.VALOR) FROM TALVO_FIN.ADIANTAMENTO_RESARCIMENTO R, TALVO_FIN.TITULO_RECEBER T"),
            QStringLiteral("                  WHERE R.ID_ADIANTAMENTO_FORNECEDOR = A.ID_ADIANTAMENTO_FORNECEDOR"),
            QStringLiteral("                    AND T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
            QStringLiteral("                    AND T.SEQUENCIAL_TITULO_RECEBER <> :TITULO), 0), 2) TOTAL_TITULO,"),
            QStringLiteral("       A.VALOR_ADIANTAMENTO, A.DATA_CRIACAO"),
            QStringLiteral("  FROM TALVO_FIN.ADIANTAMENTO_FORNECEDOR A"),
            QStringLiteral(" WHERE A.ID_ADIANTAMENTO_FORNECEDOR = :ADIANTAMENTO"),
        });
        a.ParamByName(QStringLiteral("TITULO"))->SetValue(campo(d, "CHAVE")->Value());
        a.ParamByName(QStringLiteral("ADIANTAMENTO"))->SetAsFloat(c.idAdiantamentoFornecedor);
        a.Open();
        if (!a.IsEmpty()) {
            const double pago = a.FieldByName(QStringLiteral("VALOR_PAGO"))->AsFloat();
            const double outros = a.FieldByName(QStringLiteral("TOTAL_TITULO"))->AsFloat();
            const double total = ArredondaCasas(2, pago + outros);
            const double adiantado = a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO"))->AsFloat();
            const double valor = campo(d, "VALOR")->AsFloat();
            if (ArredondaCasas(2, valor + total) > ArredondaCasas(2, adiantado)) {
                QString texto = QStringLiteral("A somatória dos ressarcimentos: ") + formata(valor + outros)
                    + QStringLiteral(" com valor compensado :") + formata(pago)
                    + QStringLiteral(", ultrapassa o valor do adiantamento:") + formata(adiantado)
                    + QStringLiteral(". Por Favor, verifique!");
                if (c.telaAdiantamentoFornecedor != 1)
                    texto = QStringLiteral("Este título pertence a um Adiantamento de Fornecedores do dia ")
                        + format::DateToStr(a.FieldByName(QStringLiteral("DATA_CRIACAO"))->AsDateTime()) + u'.' + texto;
                return Recusa{Recusa::Simples, texto};
            }
        }
    }
    // 12: customer, issuer and agent must be active entities.
    struct Entidade {
        const char* codigo;
        const char* nome;
        const char* tabela;
        const char* chave;
        const char* quem;
    };
    static const Entidade entidades[] = {
        {"CODIGO_CLIENTE", "RAZAO_SOCIAL_CLIENTE", "TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", "Cliente"},
        {"CODIGO_CLIENTE_EMITENTE", "EMITENTE", "TALVO_FIN.CLIENTE", "CODIGO_CLIENTE", "Emitente"},
        {"CODIGO_REPRESENTANTE", "RAZAO_SOCIAL_REPRESENTANTE", "TALVO_FIN.REPRESENTANTE", "CODIGO_REPRESENTANTE", "Agente"},
    };
    for (const Entidade& e : entidades) {
        const db::Field* f = campo(d, e.codigo);
        if (f->IsNull() || f->AsFloat() == 0 || vazio(campo(d, e.nome)) || !alterado(d, e.codigo))
            continue;
        const QVariant id = frame::BuscaCampoTabela(QString::fromLatin1(e.tabela), QStringLiteral("ID_ENTIDADE"),
                                                    QString::fromLatin1(e.chave), QString(), f->Value());
        if (id.isNull() || frame::EntidadeAtiva(id.toDouble()) == 0)
            return Recusa{Recusa::Erro, QStringLiteral("Atenção! Esse %1 encontra-se inativado no Sistema. Verificar o "
                                                       "Cadastro de Entidades! ")
                                            .arg(QString::fromLatin1(e.quem))};
    }
    // 13
    if (auto r = ValidaDataEmissao(d, c))
        return r;
    c.travaDataEmissao = habilitarDataEmissao(d, c.diasEmissao);
    // 14
    if (campo(d, "ORIGEM")->AsString() != QLatin1String("F")) {
        if (vazio(campo(d, "USUARIO_APROVA")) && !vazio(campo(d, "USUARIO_CRIACAO")))
            campo(d, "USUARIO_APROVA")->SetValue(campo(d, "USUARIO_CRIACAO")->Value());
        if (campo(d, "DATA_APROVA")->IsNull() && !campo(d, "DATA_CRIACAO")->IsNull())
            campo(d, "DATA_APROVA")->SetValue(campo(d, "DATA_CRIACAO")->Value());
    }
    return std::nullopt;
}

} // namespace talvo::finance
