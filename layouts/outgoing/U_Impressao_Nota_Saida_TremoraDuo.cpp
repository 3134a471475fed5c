#include "layouts/outgoing/U_Impressao_Nota_Saida_TremoraDuo.h"

#include "layouts/outgoing/NotaSaidaFrame.h"

#include "frame/U_Rotinas.h"
#include "frame/U_RotinasBanco.h"
#include "frame/U_Utilitarios.h"
#include "platform/db/Query.h"
#include "platform/format/Numbers.h"
#include "platform/plugin/PrintForm.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Guard.h"

#include <QSettings>

#include <vector>

namespace talvo::layouts {

using namespace textprint;

namespace {

const QString kValor = QStringLiteral("###,###,##0.00");
const QString kResumo = QStringLiteral("#,###,##0.00");

// The printer port of the invoice's billing type; no port row stops the run before the
// invoice's job opens.
void EscolhePorta(TRDprint& rd, const db::Query& notas, const QString& tag)
{
    const QString especie = notas.FieldByName(QStringLiteral("ESPECIE"))->AsString();
    const QString categoria = notas.FieldByName(QStringLiteral("CATEGORIA_PEDIDO_NOTA"))->AsString();
    int tipo = 3;
    if (especie == u"NS" && categoria == u"99")
        tipo = 4;
    else if (especie == u"NA" && categoria == u"150")
        tipo = 5;
    auto porta = ConsultaPropria({QStringLiteral(" SELECT %1 porta_impressora FROM TALVO_VEN.TIPO_FATURAMENTO ").arg(tag),
                                  QStringLiteral("  WHERE id_tipo_faturamento = :tipo_faturamento ")});
    porta->ParamByName(QStringLiteral("tipo_faturamento"))->SetValue(tipo);
    porta->Open();
    if (porta->Eof()) {
        ui::MessageDlg(QStringLiteral("Não há cadastro de porta para impressão para o tipo de faturamento."), ui::mtWarning,
                       {ui::mbOK});
        ui::Abort();
    }
    rd.PortaComunicacao = porta->FieldByName(QStringLiteral("porta_impressora"))->AsString();
}

QString AlinhaDireita(const QString& texto, int n)
{
    return texto.size() >= n ? texto : QString(n - texto.size(), u' ') + texto;
}

// The plant's new registration and address, printed on its NS shipments: the invoicing
// company's own row, unless the installation overrides a line in its settings.
QStringList LinhasDaPlanta(const QVariant& empresa)
{
    auto q = ConsultaPropria({QStringLiteral("SELECT E.INSCRICAO_ESTADUAL, E.ENDERECO, E.NUMERO, E.BAIRRO, E.CIDADE, E.UF, E.CEP"),
                              QStringLiteral("  FROM TALVO_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :empresa")});
    q->ParamByName(QStringLiteral("empresa"))->SetValue(empresa);
    q->Open();
    const auto c = [&q](const char* nome) { return q->FieldByName(QString::fromLatin1(nome))->AsString().trimmed(); };
    QStringList endereco{c("ENDERECO")}, local;
    if (!c("NUMERO").isEmpty())
        endereco << c("NUMERO");
    for (const char* nome : {"BAIRRO", "CIDADE", "UF", "CEP"})
        if (!c(nome).isEmpty())
            local << c(nome);
    QSettings s;
    return {QStringLiteral("NOVA INSCRIÇÃO ESTADUAL: ")
                + s.value(QStringLiteral("Layouts/TremoraDuoInscricao"), c("INSCRICAO_ESTADUAL")).toString(),
            QStringLiteral("NOVO ENDEREÇO: ") + s.value(QStringLiteral("Layouts/TremoraDuoEndereco"), endereco.join(u' ')).toString(),
            s.value(QStringLiteral("Layouts/TremoraDuoLocal"), local.join(QStringLiteral(" - "))).toString()};
}

// The second plant's form: 13 item rows from row 25, 12 on every page after a carried total.
class NotaTremoraDuo {
public:
    explicit NotaTremoraDuo(plugin::PrintForm& forma)
        : forma_(forma)
        , rd_(Componente(forma, QStringLiteral("RDprint")))
        , notas_(Consulta(forma, QStringLiteral("Q_Imprime_Nota")))
        , itens_(Consulta(forma, QStringLiteral("Q_Item_Nota")))
    {
    }

    void imprime()
    {
        rd_.TamanhoQteLinhas = 66;
        // Set up for 96 columns, the form's cells reach column 159 (the ICMS rate at 156).
        rd_.TamanhoQteColunas = 159;
        rd_.TamanhoQteLPP = Seis;
        rd_.FonteTamanhoPadrao = S20cpp;
        rd_.UsaGerenciadorImpr = true;
        AbreNotas(forma_, Canal::Tabela);
        while (!notas_.Eof())
            ImprimeDocumento(rd_, [this] { nota(); });
        notas_.Close();
    }

private:
    QString texto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsString(); }
    double valor(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->AsFloat(); }
    QVariant bruto(const char* campo) const { return notas_.FieldByName(QString::fromLatin1(campo))->Value(); }
    db::Field* item(const char* campo) const { return itens_.FieldByName(QString::fromLatin1(campo)); }
    QString numero() const
    {
        return Mascara(QStringLiteral("000000"), forma_.field(QStringLiteral("numero_nota_inicial")).toDouble());
    }
    QString montante(const char* campo) const { return Mascara(kValor, valor(campo)); }

    void imprimeTresLinhas(const QString& t, int& linha)
    {
        const QString s = frame::JuntaLinhas(t);
        for (int inicio : {0, 143, 286}) {
            const QString pedaco = s.mid(inicio, 143);
            if (pedaco.isEmpty())
                continue;
            rd_.Imp(linha, 2, pedaco);
            ++linha;
        }
    }

    void nota()
    {
        EscolhePorta(rd_, notas_, QStringLiteral("/*PRG#6721*/"));
        rd_.Abrir();
        rd_.Setup();
        forma_.setField(QStringLiteral("numero_nota_inicial"), valor("nota_saida"));
        cabecalho(true);
        auto ncm = ConsultaPropria({QStringLiteral(" SELECT /*PRG#6721*/ DISTINCT CF.Codigo_Classificacao Codigo_Classificacao, "),
                                    QStringLiteral("        CF.CODIGO_NCM Classificacao_Fiscal "),
                                    QStringLiteral("   FROM Talvo_Fis.Classificacao_Fiscal CF, "),
                                    QStringLiteral("        TALVO_VEN.PRODUTO P, "),
                                    QStringLiteral("        TALVO_VEN.ITEM_SAIDA_PRODUTO NS "),
                                    QStringLiteral("  WHERE CF.Id_Classificacao_Fiscal          = P.Id_Classificacao_Fiscal "),
                                    QStringLiteral("    AND P.Sequencial_Produto                = NS.Sequencial_Produto "),
                                    QStringLiteral("    AND NS.SEQUENCIAL_NOTA_SAIDA            = :SEQ_NOTA ")});
        ncm->ParamByName(QStringLiteral("SEQ_NOTA"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        ncm->Open();
        itens_.Close();
        itens_.SQL().setLines(Consulta(forma_, QStringLiteral("Q_Item_Nota_Frig")).SQL().lines());
        itens_.ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        itens_.Open();
        int linha = corpo();
        ++linha;
        QStringList codigos;
        for (ncm->First(); !ncm->Eof(); ncm->Next())
            codigos << ncm->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString();
        rd_.Imp(linha, 2, QStringLiteral("NCM: ") + codigos.join(QStringLiteral(" / ")));
        linha = 37;
        AbreObservacao(forma_, bruto("SEQUENCIAL_NOTA_SAIDA"));
        db::Query& obs = Consulta(forma_, QStringLiteral("Q_Observacao"));
        for (obs.First(); !obs.Eof(); obs.Next())
                imprimeTresLinhas(obs.FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
        notaPedido(linha);
        if (paginas_ > 1)
            rd_.Imp(39, 88, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        ReabreParametrosEFrete(forma_, bruto("SEQUENCIAL_NOTA_SAIDA"), item("tipo_frete")->AsString());
        totais();
        if (!texto("UF_CLIENTE").isEmpty())
            domestico(linha);
        else
            exterior(linha);
        linha = 60;
        if (paginas_ > 1)
            rd_.Imp(52, 2, QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), paginas_) + QStringLiteral(" / ")
                                  + Mascara(QStringLiteral("00"), paginas_));
        int n = 0;
        static const int colunas[] = {2, 18, 34, 50};
        for (ncm->First(); !ncm->Eof() && n < 8; ncm->Next(), ++n)
            rd_.Imp(linha + n / 4, colunas[n % 4], ncm->FieldByName(QStringLiteral("Codigo_Classificacao"))->AsString()
                                                      + QStringLiteral("-")
                                                      + ncm->FieldByName(QStringLiteral("Classificacao_Fiscal"))->AsString());
        ncm.reset();
        rodape(QStringLiteral("Total: "));
        atualiza();
        notas_.Next();
        rd_.Fechar();
    }

    void cabecalho(bool primeira)
    {
        const bool estrangeiro = texto("tipo_pessoa") == u"E";
        rd_.ImpF(4, 144, numero(), expandido);
        rd_.Imp(8, 102, QStringLiteral("XX"));
        rd_.ImpF(14, 2, texto("DESCRICAO_NATUREZA_OPERACAO").left(40), comp17);
        rd_.Imp(14, 49, Cfop(texto("CODIGO_NATUREZA_OPERACAO")));
        rd_.Imp(17, 2, texto("NOME_CLIENTE"));
        rd_.Imp(17, 104, estrangeiro ? QStringLiteral("00.000.000/0000-00")
                                     : DocumentoCliente(texto("tipo_pessoa"), texto("CGC_CLIENTE")));
        rd_.Imp(17, 148, texto("DATA_EMISSAO"));
        rd_.Imp(19, 4, texto("ENDERECO_CLIENTE"));
        rd_.Imp(19, 79, texto("BAIRRO_CLIENTE"));
        rd_.Imp(19, 124, texto("CEP_CLIENTE"));
        rd_.Imp(19, 148, texto("DATA_SAIDA"));
        rd_.Imp(21, 4, texto("CIDADE_CLIENTE"));
        rd_.Imp(21, 66, texto("FONE_CLIENTE"));
        rd_.Imp(21, 95, texto("UF_CLIENTE"));
        rd_.Imp(21, 106, estrangeiro ? QStringLiteral("ISENTO") : texto("INSCRICAO_ESTADUAL_CLIENTE"));
        if (primeira && UtilizaSeloFiscal(forma_))
            rd_.Imp(22, 10, QStringLiteral("ESTA NF ACOMPANHA SELO FISCAL N. ") + texto("SELO_FISCAL"));
    }

    // The sheets the breaks make: 13 rows, 12 once a carried total has been printed, and a
    // break only when a further row follows.
    static int simulaPaginas(const std::vector<double>& totais)
    {
        const int k = int(totais.size());
        if (k == 0)
            return 0;
        int paginas = 1, naPagina = 0;
        double transportado = 0;
        bool encurta = false, transporta = false;
        for (int i = 0; i < k; ++i) {
            if (transporta && transportado > 0)
                encurta = true;
            transporta = false;
            ++naPagina;
            transportado += totais[size_t(i)];
            if (naPagina >= (encurta ? 12 : 13) && k > 13 && i + 1 < k) {
                transporta = true;
                ++paginas;
                naPagina = 0;
            }
        }
        return paginas;
    }

    int corpo()
    {
        std::vector<double> totais;
        for (itens_.First(); !itens_.Eof(); itens_.Next())
            totais.push_back(item("TOTAL_ITEM")->AsFloat());
        const int k = int(totais.size());
        paginas_ = simulaPaginas(totais);
        int linha = 24, naPagina = 0, pagina = 0, feitas = 0;
        double transportado = 0;
        bool transporta = false, encurta = false;
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            ++linha;
            if (transporta && transportado > 0) {
                rd_.Imp(linha, 10, QStringLiteral("DE TRANSPORTE .....  ") + format::FormatFloat(kValor, transportado));
                encurta = true;
                ++linha;
            }
            transporta = false;
            ++naPagina;
            ++feitas;
            linhaItem(linha);
            transportado += item("TOTAL_ITEM")->AsFloat();
            if (naPagina >= (encurta ? 12 : 13) && k > 13 && feitas < k) {
                transporta = true;
                ++linha;
                rd_.Imp(linha, 28, QStringLiteral("A TRANSPORTAR....    ")
                                       + format::FormatFloat(QStringLiteral("##,###,##0.00"), transportado));
                ++pagina;
                fimDePagina(pagina);
                rd_.Novapagina();
                cabecalho(false);
                linha = 24;
                naPagina = 0;
            }
        }
        return linha;
    }

    void linhaItem(int& linha)
    {
        if (!item("codigo_produto")->IsNull()) {
            rd_.Imp(linha, 2, Mascara(QStringLiteral("#######"), item("CODIGO_PRODUTO")->AsFloat(), 7));
            rd_.Imp(linha, 12, item("DESCRICAO")->AsString().left(40));
            rd_.Imp(linha, 72, AlinhaDireita(Mascara(QStringLiteral("#####.00"), item("PESO_LIQUIDO")->AsFloat()), 7));
            rd_.Imp(linha, 83, item("CODIGO_CLASSIFICACAO")->AsString().left(4));
            rd_.Imp(linha, 88, item("CODIGO_SITUACAO_TRIBUTARIA")->AsString());
            rd_.Imp(linha, 94, item("CODIGO_UNIDADE_MEDIDA")->AsString().left(3));
            if (item("QUANTIDADE")->AsFloat() != 0)
                rd_.Imp(linha, 99, Mascara(QStringLiteral("00#.###"), item("QUANTIDADE")->AsFloat(), 7));
            rd_.Imp(linha, 119, Mascara(kValor, item("VALOR_UNITARIO")->AsFloat(), 10));
            rd_.Imp(linha, 145, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
            rd_.Imp(linha, 156, Mascara(QStringLiteral("#0.0"), item("ALIQUOTA_ICMS")->AsFloat()));
        } else if (!item("observacao_corpo")->IsNull()) {
            ImprimeQuebrandoLinhas(rd_, item("observacao_corpo")->AsString(), linha, 2);
        } else {
            rd_.Imp(linha, 12, item("DESCRICAO")->AsString().left(40));
            if (item("TOTAL_ITEM")->AsFloat() > 0)
                rd_.Imp(linha, 120, Mascara(kValor, item("TOTAL_ITEM")->AsFloat(), 10));
        }
    }

    void fimDePagina(int pagina)
    {
        rd_.Imp(39, 12, QStringLiteral("EMISSAO AUTORIZADA PELA PORTARIA CAT No. 32/96 ARTIGO 32"));
        const QString seis(6, u'*');
        for (int linha : {42, 44})
            for (int coluna : {12, 44, 80, 110, 138})
                rd_.Imp(linha, coluna, seis);
        rd_.Imp(47, 2, QString(16, u'*'));
        rd_.Imp(47, 98, QStringLiteral("**"));
        rd_.Imp(47, 102, QString(8, u'*'));
        rd_.Imp(47, 128, QString(8, u'*'));
        rd_.Imp(49, 2, QString(16, u'*'));
        rd_.Imp(49, 82, QString(16, u'*'));
        rd_.Imp(49, 120, QStringLiteral("***"));
        rd_.Imp(49, 128, QString(9, u'*'));
        rd_.Imp(51, 12, QStringLiteral("***"));
        rd_.Imp(51, 20, QString(5, u'*'));
        rd_.Imp(51, 116, QString(7, u'*'));
        rd_.Imp(51, 142, QString(7, u'*'));
        rd_.Imp(52, 2, QStringLiteral("Folha ") + Mascara(QStringLiteral("00"), pagina) + QStringLiteral(" / ")
                           + Mascara(QStringLiteral("00"), paginas_) + QStringLiteral(" - Continua..."));
        rodape(QStringLiteral("Valor Total: "));
    }

    void rodape(const QString& rotulo)
    {
        rd_.Imp(63, 63, (QStringLiteral("Cliente: ") + texto("NOME_CLIENTE")).left(50));
        rd_.Imp(63, 115, rotulo + montante("valor_total"));
        rd_.ImpF(63, 144, numero(), expandido);
        if (!notas_.FieldByName(QStringLiteral("FILIAL_LOCAL_ENTREGA"))->IsNull())
            rd_.Imp(64, 30, frame::RemoveAcentos((QStringLiteral("Local de Entrega: ") + texto("FILIAL_LOCAL_ENTREGA")).left(70)));
    }

    // The order's body note is a courtesy line: a failure to read it leaves it out.
    void notaPedido(int& linha)
    {
        try {
            auto q = ConsultaPropria({QStringLiteral(
                "SELECT /*PRG#6721*/ SUBSTR(REPLACE(PEDIDO.OBSERVACAO_CORPO_NOTA,CHR(13),''),1,85) OBSERVACAO   FROM "
                "TALVO_VEN.PEDIDO                                                 , TALVO_MAT.NOTA_SAIDA                  "
                "                       WHERE NOTA_SAIDA.SEQUENCIAL_PEDIDO = PEDIDO.SEQUENCIAL_PEDIDO        AND "
                "NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = :Sequencial_Nota_Saida   ")});
            q->ParamByName(QStringLiteral("Sequencial_Nota_Saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
            q->Open();
            if (q->Eof())
                return;
            linha = 39;
            for (q->First(); !q->Eof(); q->Next())
                imprimeTresLinhas(q->FieldByName(QStringLiteral("OBSERVACAO"))->AsString(), linha);
        } catch (const ui::SilentAbort&) {
            throw;
        } catch (const std::exception&) {
        }
    }

    void totais()
    {
        const QString zero = QStringLiteral("0,00");
        if (!notas_.FieldByName(QStringLiteral("observacoes"))->IsNull())
            rd_.Imp(38, 40, texto("observacoes"));
        rd_.Imp(42, 12, montante("BASE_ICMS"));
        rd_.Imp(42, 44, montante("IMPOSTO_ICMS"));
        rd_.Imp(42, 80, zero);
        rd_.Imp(42, 110, zero);
        rd_.Imp(42, 138, montante("total_produtos"));
        rd_.Imp(44, 12, FreteEmBranco(forma_) ? zero : montante("frete"));
        rd_.Imp(44, 44, zero);
        rd_.Imp(44, 80, montante("despesas_acessorias"));
        rd_.Imp(44, 110, montante("VALOR_TOTAL_IPI"));
        rd_.Imp(44, 138, montante("valor_total"));
        rd_.Imp(47, 2, texto("razao_social_transportadora"));
        rd_.Imp(47, 99, texto("tipo_frete"));
        rd_.ImpF(47, 102, texto("PLACA_VEICULO"), comp12);
        rd_.Imp(47, 128, texto("cgc_transportadora"));
        rd_.Imp(49, 2, texto("endereco_transportadora"));
        rd_.Imp(49, 82, texto("cidade_transportadora"));
        rd_.Imp(49, 120, texto("uf_transportadora"));
        rd_.Imp(49, 128, texto("inscricao_estadual_transp"));
        if (valor("quantidade_volumes") != 0)
            rd_.Imp(51, 12, texto("quantidade_volumes"));
        rd_.Imp(51, 20, texto("especie_volumes"));
        const QString especie = texto("ESPECIE");
        const double categoria = valor("CATEGORIA_PEDIDO_NOTA");
        if (especie != u"NS" && especie != u"NA" && categoria != 99 && categoria != 150)
            rd_.Imp(51, 50, texto("marca"));
        rd_.Imp(51, 116, Mascara(QStringLiteral("###.00"), valor("peso_bruto")));
        rd_.Imp(51, 142, Mascara(QStringLiteral("###.00"), valor("peso_liquido")));
        rd_.Imp(52, 30, QStringLiteral("Pedido No. - ") + texto("Numero_Pedido"));
    }

    void domestico(int& linha)
    {
        db::Query& parametros = Consulta(forma_, QStringLiteral("Q_Parametros"));
        if (parametros.FieldByName(QStringLiteral("PERCENTUAL_BASE"))->AsFloat() == 0) {
            rd_.Imp(53, 2, QStringLiteral("Nat. Op. Base Calculo ICMS                     Valor do ICMS  Aliquota"));
            linha = 53;
            db::Query& resumo = Consulta(forma_, QStringLiteral("Q_Resumo"));
            resumo.Close();
            resumo.ParamByName(QStringLiteral("Sequencial_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
            resumo.Open();
            const auto campo = [&resumo](const char* nome) { return resumo.FieldByName(QString::fromLatin1(nome)); };
            for (resumo.First(); !resumo.Eof(); resumo.Next()) {
                ++linha;
                rd_.Imp(linha, 2, frame::PreencheEsquerda(campo("CODIGO_NATUREZA_OPERACAO")->AsString(), 7));
                rd_.Imp(linha, 11, frame::PreencheEsquerda(Mascara(kResumo, campo("BASE_CALCULO")->AsFloat()), 12));
                rd_.Imp(linha, 24, frame::PreencheDireita(campo("OBSERVACAO")->AsString(), 22));
                rd_.Imp(linha, 49, frame::PreencheEsquerda(Mascara(kResumo, campo("IMPOSTO_DEBITADO")->AsFloat()), 12));
                rd_.Imp(linha, 66, Mascara(QStringLiteral("##0.00"), campo("Aliquota")->AsFloat()));
            }
        }
        if (texto("ESPECIE") == u"NS" && texto("CATEGORIA_PEDIDO_NOTA") == u"99") {
            for (const QString& fixa : LinhasDaPlanta(bruto("CODIGO_EMPRESA")))
                rd_.Imp(++linha, 2, fixa);
            linha = 60;
            return;
        }
        const int cabeca = linha == 55 ? 56 : 55;
        linha = cabeca;
        auto tabela = ConsultaPropria({QStringLiteral("SELECT /*PRG#6721*/ C.tabela_pauta  "), QStringLiteral("  FROM talvo.config_talvo C")});
        tabela->Open();
        const QVariant tabelaPauta = tabela->FieldByName(QStringLiteral("tabela_pauta"))->Value();
        const int ultima = paginas_ > 1 ? 59 : 60;
        db::Query& reducao = Consulta(forma_, QStringLiteral("Q_VerificaReducao"));
        db::Query& pauta = Consulta(forma_, QStringLiteral("Q_VerificaPauta"));
        for (itens_.First(); !itens_.Eof(); itens_.Next()) {
            reducao.Close();
            reducao.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
            reducao.ParamByName(QStringLiteral("Sequencial_Pedido"))->SetValue(bruto("Sequencial_Pedido"));
            reducao.Open();
            pauta.Close();
            pauta.ParamByName(QStringLiteral("Sequencial_Produto"))->SetValue(item("Sequencial_Produto")->Value());
            pauta.ParamByName(QStringLiteral("Sequencial_Tabela_Preco"))->SetValue(tabelaPauta);
            pauta.Open();
            if (pauta.Eof() || pauta.FieldByName(QStringLiteral("PRECO"))->AsFloat() <= item("VALOR_UNITARIO")->AsFloat()
                || linha >= ultima)
                continue;
            ++linha;
            const double preco = pauta.FieldByName(QStringLiteral("PRECO"))->AsFloat();
            const double diferenca = item("PESO_LIQUIDO")->AsFloat() * preco - item("TOTAL_ITEM")->AsFloat();
            double r = 0, a = 0;
            if (!reducao.Eof() && !reducao.FieldByName(QStringLiteral("reducao"))->IsNull()
                && !reducao.FieldByName(QStringLiteral("aliquota"))->IsNull()) {
                r = reducao.FieldByName(QStringLiteral("reducao"))->AsFloat() / 100;
                a = reducao.FieldByName(QStringLiteral("aliquota"))->AsFloat() / 100;
            }
            const double base = diferenca - diferenca * r;
            if (linha - 1 == cabeca)
                rd_.Imp(cabeca, 2, QStringLiteral("Pauta Fiscal:   Produto   Base Calculo   ICMS"));
            rd_.Imp(linha, 16, frame::PreencheEsquerda(item("CODIGO_PRODUTO")->AsString(), 7));
            rd_.Imp(linha, 28, frame::PreencheEsquerda(Mascara(kResumo, base), 12));
            rd_.Imp(linha, 35, frame::PreencheEsquerda(Mascara(kResumo, base * a), 12));
        }
        linha = 60;
    }

    void exterior(int& linha)
    {
        linha = 53;
        auto contrato = ConsultaPropria({QStringLiteral("SELECT /*PRG#6721*/ TALVO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "),
                                         QStringLiteral("  FROM TALVO_MAT.NOTA_SAIDA N"),
                                         QStringLiteral(" WHERE N.SEQUENCIAL_NOTA_SAIDA =:seq_nota_saida")});
        contrato->ParamByName(QStringLiteral("seq_nota_saida"))->SetValue(bruto("SEQUENCIAL_NOTA_SAIDA"));
        contrato->Open();
        rd_.Imp(52, 60, contrato->FieldByName(QStringLiteral("Numero_Contrato"))->AsString());
        auto pedido = ConsultaPropria({QStringLiteral(" select /*PRG#6721*/ REPLACE(observacao_nota,CHR(13),'') observacao from talvo_ven.pedido "),
                                       QStringLiteral("  where sequencial_pedido = :sequencial ")});
        pedido->ParamByName(QStringLiteral("sequencial"))->SetValue(bruto("sequencial_pedido"));
        pedido->Open();
        if (!pedido->Eof()) {
            const QString nota = pedido->FieldByName(QStringLiteral("observacao"))->AsString();
            for (int i = 0; i < 7; ++i)
                if (nota.size() > i * 73)
                    rd_.Imp(53 + i, 2, nota.mid(i * 73, 73));
        }
        auto cotacao = ConsultaPropria({QStringLiteral("           SELECT /*PRG#6721*/ "),
                                        QStringLiteral("                  'COTACAO ' || m.descricao || ' R$' desc_cotacao,   "),
                                        QStringLiteral("                                   C.valor_taxa_cambio valor_cotacao   "),
                                        QStringLiteral("                              FROM talvo_ven.container_produto CP,     "),
                                        QStringLiteral("                                   talvo_ven.invoice I,                "),
                                        QStringLiteral("                                   talvo_ven.container C,               "),
                                        QStringLiteral("                                   talvo_ven.ordem_venda O,             "),
                                        QStringLiteral("                                   talvo_fin.indice m                   "),
                                        QStringLiteral("                             WHERE CP.id_container       = C.id_container  "),
                                        QStringLiteral("                               AND I.id_invoice          = C.id_invoice    "),
                                        QStringLiteral("                               AND i.id_ordem_venda      = O.id_ordem_venda "),
                                        QStringLiteral("                               AND o.codigo_moeda        = m.codigo_indice   "),
                                        QStringLiteral("                               AND C.sequencial_pedido   = :sequencial_pedido ")});
        cotacao->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
        cotacao->Open();
        if (!cotacao->Eof())
            rd_.Imp(55, 2, cotacao->FieldByName(QStringLiteral("desc_cotacao"))->AsString()
                               + format::FormatFloat(QStringLiteral("###,###,##0.000"),
                                                     cotacao->FieldByName(QStringLiteral("valor_cotacao"))->AsFloat()));
        linha = 60;
    }

    // Every print marks the invoice printed with its company's series and stamps the
    // order's print date; a company without a series stops the run before the update.
    void atualiza()
    {
        auto serie = ConsultaPropria({QStringLiteral("select /*PRG#6721*/ controla_numeracao_nota, serie from talvo_ven.parametros "),
                                      QStringLiteral(" where codigo_empresa = :empresa ")});
        serie->ParamByName(QStringLiteral("empresa"))->SetValue(bruto("codigo_empresa"));
        serie->Open();
        if (serie->Eof() || serie->FieldByName(QStringLiteral("serie"))->IsNull()) {
            ui::MessageDlg(QStringLiteral("É necessário informar a Série no Cadastro de Parâmetros de Vendas, na aba Faturamento, "
                                          "para a empresa ")
                               + format::FormatFloat(QStringLiteral("0"), valor("codigo_empresa")) + QStringLiteral("."),
                           ui::mtWarning, {ui::mbOK});
            ui::Abort();
        }
        auto bloco = ConsultaPropria({QStringLiteral(" BEGIN "), QStringLiteral(" UPDATE /*PRG#6721*/ TALVO_MAT.NOTA_SAIDA "),
                                      QStringLiteral("    SET SITUACAO = 'I', "), QStringLiteral("        SERIE    = :serie  "),
                                      QStringLiteral("  WHERE SEQUENCIAL_NOTA_SAIDA = :sequencial_nota_saida; "),
                                      QStringLiteral(" UPDATE /*PRG#6721*/ TALVO_VEN.PEDIDO "),
                                      QStringLiteral("    SET DATA_IMPRESSAO_NOTA = SYSDATE "),
                                      QStringLiteral("  WHERE SEQUENCIAL_PEDIDO = :sequencial_pedido; "), QStringLiteral(" COMMIT; "),
                                      QStringLiteral(" END; ")});
        bloco->ParamByName(QStringLiteral("serie"))->SetAsString(serie->FieldByName(QStringLiteral("serie"))->AsString());
        bloco->ParamByName(QStringLiteral("sequencial_nota_saida"))->SetValue(bruto("sequencial_nota_saida"));
        bloco->ParamByName(QStringLiteral("sequencial_pedido"))->SetValue(bruto("sequencial_pedido"));
        bloco->ExecSQL();
    }

    plugin::PrintForm& forma_;
    TRDprint& rd_;
    db::Query& notas_;
    db::Query& itens_;
    int paginas_ = 0;
};

} // namespace

void ImprimeNotaSaidaTremoraDuo(void* formVariable)
{
    NotaTremoraDuo(FormaChamadora(formVariable, kNotaFaturada)).imprime();
}

} // namespace talvo::layouts
