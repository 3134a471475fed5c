/*
 * Decides, without touching a widget, how the payment form of a row shapes the pages of banks 41,
 * 422, 637 and 756. MostraFormaLancamento turns bank and code into a set of effects keyed by
 * control or field name, while LimpaCampos changes the row itself, and only during insertion. Both
 * sort the code into credit, billing, tax or PIX families by the same text test, so a new code
 * normally has to be added to the lists of both. LimpaCampos also remembers the last form through
 * the pointer in its context, which decides whether the next change resets the bar-code type. The
 * last two functions serve the bar-code entry: which edits are open, and whether a code holds a
 * due date.
 */
#include "finance/payables/PaginaModalidadeBancos.h"

namespace talvo::finance::payables {

// This is a substring test, not a comparison item by item. It works because callers pass whole
// codes: "03" is found in "01, 03, 05", but so would "3" be. The empty check is needed because
// contains() is true for an empty string, which would put a row without a form into the first
// family tested.
bool CodigoNaLista(const QString& codigo, const QString& lista)
{
    return !codigo.isEmpty() && lista.contains(codigo);
}

namespace {

using F = EfeitosFormaLancamento;

// The controls of one view-driven bank's page.
struct PaginaBanco {
    // An empty name means the bank has no such page or control. The members are filled by position
    // in pagina(), so inserting or moving one here means changing each initialiser there; since
    // nearly all are QString, a slip would still compile.
    QString pagina, favorecido, conta, titulo, barras, tributo, pix;
    QString camara, tipoChave, chave, tipoConta, painelPix;
    QString referencia, rotuloExercicio, exercicio;
    QStringList contaFavorecido; // bank, agency, agency digit, account, account digit edits
    QString pesquisaBanco;
};

// Maps a bank number to its control names. Form 45 shows how banks differ: 41 leaves the PIX page
// empty and uses a panel on its account page, while 637 has a page of its own.
PaginaBanco pagina(int banco)
{
    // The favoured's bank edit first, under the name its look-up and exit check use.
    const auto contas = [](const char* p, const char* banco) {
        // Four names are built from the prefix: "Safra" gives edtSafraAgencia,
        // edtSafraDigitoAgencia, edtSafraConta and edtSafraDigitoConta. The bank edit is passed
        // whole because it need not follow the pattern, as DBEdit156 for Sicoob shows.
        const QString b = QString::fromLatin1(p);
        return QStringList{QString::fromLatin1(banco), QStringLiteral("edt%1Agencia").arg(b),
                           QStringLiteral("edt%1DigitoAgencia").arg(b), QStringLiteral("edt%1Conta").arg(b),
                           QStringLiteral("edt%1DigitoConta").arg(b)};
    };
    switch (banco) {
    case 41:
        return {QStringLiteral("pgcBanrisulTipoDocumentos"), QStringLiteral("PnlBanrisulFavorecido"),
                QStringLiteral("tabBanrisulContaCorrente"), QStringLiteral("tabBanrisulTT"),
                QStringLiteral("tabBanrisulContasTributosComCodigoBarras"), QStringLiteral("tabBanrisulTributo"), QString(),
                QStringLiteral("rgpBanrisulCamaraCompensacao"), QStringLiteral("ckb_Banrisul_tipo_chave_pix"),
                QStringLiteral("edt_Banrisul_chave_pix"), QStringLiteral("rgpBanrisulTipoConta"),
                QStringLiteral("pnlBanrisulPix"), QStringLiteral("pnlBanrisulReferenciaTributo"),
                QStringLiteral("lblBanrisulExercicio"), QStringLiteral("edtBanrisulExercicio"), contas("Banrisul", "edtBanrisulBancoFornecedor"),
                QStringLiteral("btnBanrisulBancoFornecedor")};
    case 422:
        return {QStringLiteral("pgcSafraTipoDocumentos"), QStringLiteral("PnlSafraFavorecido"),
                QStringLiteral("tabSafraContaCorrente"), QStringLiteral("tabSafraTitulo"), QString(), QString(), QString(),
                QStringLiteral("rgpSafraCamaraCompensacao"), QString(), QString(), QString(), QString(), QString(), QString(),
                QString(), contas("Safra", "edtSafraBancoFornecedor"),
                QStringLiteral("btnSafraBancoFornecedor")};
    case 637:
        return {QStringLiteral("pgcSofisaTipoDocumentos"), QStringLiteral("pnlSofisaFavorecido"),
                QStringLiteral("tabSofisaContaCorrente"), QStringLiteral("tabSofisaTT"),
                QStringLiteral("tabSofisaContasTributosComCodigoBarras"), QStringLiteral("tabSofisaTributo"),
                QStringLiteral("tabSofisaPIX"), QStringLiteral("rgpSofisaCamaraCompensacao"),
                QStringLiteral("rgpSofisaTipoChave"), QStringLiteral("edtSofisaChavePix"), QString(), QString(),
                QStringLiteral("pnlSofisaReferenciaTributo"), QStringLiteral("lblSofisaExercicio"),
                QStringLiteral("edtSofisaExercicio"), contas("Sofisa", "edtSofisaBancoFornecedor"),
                QStringLiteral("btnSofisaBancoFornecedor")};
    case 756:
        return {QStringLiteral("PgCSicoob"), QStringLiteral("PnlFavorecidoCPF_CNPJSicoob"),
                QStringLiteral("TbSCreditoCCSicoob"), QStringLiteral("TbSDupBancariaSicoob"),
                QStringLiteral("TbSContasTributosComCodigoBarrasSicoob"), QStringLiteral("TbSTributoSicoob"), QString(),
                QStringLiteral("rgpSicoobCamaraCompensacao"), QString(), QString(), QString(), QString(),
                QStringLiteral("pnlSicoobReferenciaTributo"), QStringLiteral("lblSicoobExercicio"),
                QStringLiteral("edtSicoobExercicio"), contas("Sicoob", "DBEdit156"),
                QStringLiteral("SpeedButton29")};
    default:
        // All names stay empty, and MostraFormaLancamento takes the empty page name as a bank it
        // does not handle.
        return {};
    }
}

// Relies on the caller having hidden the notebook and its pages first: writing the same keys again
// replaces false with true, so just this page ends up visible.
void mostraSubPagina(F& e, const PaginaBanco& p, const QString& sub)
{
    e.visivel[p.pagina] = true;
    e.visivel[sub] = true;
    e.ativa[p.pagina] = sub;
}

void contaEditavel(F& e, const PaginaBanco& p, const EntradaPaginaModalidade& in)
{
    for (const QString& c : p.contaFavorecido)
        e.editavel[c] = true;
    e.habilitado[p.pesquisaBanco] = true;
    // A null or non-numeric bank converts to 0, so the favoured bank is checked only when there is
    // a positive code to look up.
    e.verificaBancoFavorecido = in.codigoBancoFornecedor.toDouble() > 0;
}

// Used for the tax forms of 41, 637 and 756. The favoured panel is hidden again here, after the
// caller has shown it.
void tributo(F& e, const PaginaBanco& p, const QString& c)
{
    mostraSubPagina(e, p, p.tributo);
    e.visivel[p.referencia] = false;
    e.visivel[p.favorecido] = false;
    // Forms 16 and 18 take a full date and the others a month and year, and the length must follow
    // the caption: 10 May 2024 is typed as 10052024, eight characters, while for form 17 the same
    // month is 052024, six.
    const bool comDia = CodigoNaLista(c, QStringLiteral("16, 18"));
    e.legenda[p.rotuloExercicio] = comDia ? QStringLiteral("Exercício (DDMMAAAA)") : QStringLiteral("Exercício (MMAAAA)");
    e.tamanho[p.exercicio] = comDia ? 8 : 6;
    // The reference panel was hidden above and comes back for form 16 alone, the same form whose
    // reference tributo keeps when the row is cleared.
    if (c == QLatin1String("16"))
        e.visivel[p.referencia] = true;
}

void cobranca(F& e, const PaginaBanco& p)
{
    mostraSubPagina(e, p, p.titulo);
    e.atualizaGrid = true;
    e.verificaBancoBoleto = true;
}

// Sofisa and Sicoob credits: DOC or TED fixed by the form while the row is changed.
void creditoSofisaSicoob(F& e, const PaginaBanco& p, const EntradaPaginaModalidade& in, bool editando,
                         const QString& fixos)
{
    mostraSubPagina(e, p, p.conta);
    e.habilitado[p.camara] = true;
    e.verificaBancoFavorecido = in.codigoBancoFornecedor.toDouble() > 0;
    // `fixos` lists the forms that leave no choice of clearing house: the group is locked and,
    // while editing, form 03 writes 700 and the rest 018. Without editing, the group is locked but
    // the field is not written.
    if (CodigoNaLista(in.codigo, fixos)) {
        e.habilitado[p.camara] = false;
        if (editando)
            e.campos[QStringLiteral("CODIGO_COMPENSACAO")] =
                in.codigo == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018");
    } else {
        e.campos[QStringLiteral("CODIGO_COMPENSACAO")] = QVariant();
    }
}

} // namespace

// Reads its input and returns the effects without changing the row. The order matters: everything
// is hidden first, then the branch of the bank shows what the form needs, and later writes to a
// key win over earlier ones.
EfeitosFormaLancamento MostraFormaLancamento(const EntradaPaginaModalidade& in, bool editando)
{
    F e;
    const PaginaBanco p = pagina(in.banco);
    // Other banks get an empty set of effects, so nothing on their pages is changed.
    if (p.pagina.isEmpty())
        return e;
    e.visivel[p.pagina] = false;
    // The notebook and its pages start hidden, so a code that matches no list leaves them hidden
    // with just the favoured panel showing. Empty names are skipped to keep a blank key out of the
    // map.
    for (const QString& s : {p.conta, p.titulo, p.barras, p.tributo, p.pix})
        if (!s.isEmpty())
            e.visivel[s] = false;
    e.visivel[p.favorecido] = true;
    // On insertion these two banks drop the clearing house and key type left by the previous form.
    // This has to come before the switch, whose branches may put a clearing code back into the
    // same entry.
    if ((in.banco == 41 || in.banco == 422) && in.inserindo) {
        e.campos[QStringLiteral("CODIGO_COMPENSACAO")] = QVariant();
        e.campos[QStringLiteral("TIPO_CHAVE")] = QVariant();
    }
    const QString& c = in.codigo;
    const bool alterando = editando || in.inserindo;
    const auto em = [&](const char* lista) { return CodigoNaLista(c, QString::fromLatin1(lista)); };
    switch (in.banco) {
    case 41:
        // The credit page starts in the plain state, with the clearing group open and the PIX
        // controls closed; the tests that follow only make exceptions to it.
        if (em("01, 03, 05, 10, 41, 43, 45")) {
            mostraSubPagina(e, p, p.conta);
            e.habilitado[p.camara] = true;
            for (const QString& n : {p.painelPix, p.tipoChave, p.tipoConta})
                e.habilitado[n] = false;
            e.editavel[p.chave] = false;
            contaEditavel(e, p, in);
            if (em("03, 05, 41, 43, 45"))
                e.habilitado[p.camara] = false;
            // Form 01 passes this test but matches neither inner list, so it writes no code: 03
            // and 05 give 700, 41 and 43 give 018.
            if (em("01, 03, 05, 41, 43") && alterando) {
                if (em("03, 05"))
                    e.campos[QStringLiteral("CODIGO_COMPENSACAO")] = QStringLiteral("700");
                else if (em("41, 43"))
                    e.campos[QStringLiteral("CODIGO_COMPENSACAO")] = QStringLiteral("018");
            }
            // Form 45 is the PIX case: it reopens the controls closed above and has a clearing
            // code of its own, 009, written only while the row is being changed. The clearing
            // group stays locked from the test above.
            if (c == QLatin1String("45")) {
                for (const QString& n : {p.painelPix, p.tipoChave, p.tipoConta})
                    e.habilitado[n] = true;
                e.editavel[p.chave] = true;
                if (alterando)
                    e.campos[QStringLiteral("CODIGO_COMPENSACAO")] = QStringLiteral("009");
            }
            e.clicaTipoChave = true;
        } else if (em("20, 30, 31")) {
            cobranca(e, p);
        } else if (em("11")) {
            mostraSubPagina(e, p, p.barras);
            e.alternaModoPelaEscolha = true;
        } else if (em("16, 17, 18")) {
            tributo(e, p, c);
        }
        break;
    case 422:
        // The codes of this bank are letters. The four forms share one page, so its caption is
        // rewritten on each choice; otherwise the cheque title would remain after switching to a
        // transfer.
        if (em("CC, DOC, TED, CHQ")) {
            mostraSubPagina(e, p, p.conta);
            const bool cheque = c == QLatin1String("CHQ");
            e.legenda[p.conta] = cheque ? QStringLiteral("Cheque Administrativo") : QStringLiteral("DOC / TED / Crédito em Conta");
            e.visivel[QStringLiteral("pnlSafraCamaraCompensacao")] = !cheque;
            if (!cheque) {
                // DOC gives 01, TED gives 02 and what is left, CC, gives 03. The form settles the
                // value, so the group is locked; a cheque skips this and hides the panel instead.
                e.campos[QStringLiteral("CODIGO_COMPENSACAO")] = c == QLatin1String("DOC")   ? QStringLiteral("01")
                                                                 : c == QLatin1String("TED") ? QStringLiteral("02")
                                                                                             : QStringLiteral("03");
                e.habilitado[p.camara] = false;
            }
            contaEditavel(e, p, in);
            e.campos[QStringLiteral("TIPO_DOCUMENTO")] = QStringLiteral("OUT");
            e.campos[QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")] = QStringLiteral("01");
        } else if (em("CAB, COB")) {
            cobranca(e, p);
            e.legenda[p.titulo] = QStringLiteral("Liquidação de cobrança");
            // These go into padroesSeVazios and not campos, unlike in the credit branch, so they
            // are kept apart as defaults for empty fields.
            e.padroesSeVazios[QStringLiteral("TIPO_DOCUMENTO")] = QStringLiteral("OUT");
            e.padroesSeVazios[QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")] = QStringLiteral("01");
        }
        break;
    case 637:
        if (em("01, 03, 04, 05, 41, 43, 44, 50, 70")) {
            // Of the forms accepted here, 01, 04, 05, 50 and 70 leave the clearing group open, as
            // they are missing from the second list.
            creditoSofisaSicoob(e, p, in, editando, QStringLiteral("03, 41, 43, 44"));
        } else if (em("30, 31")) {
            cobranca(e, p);
        } else if (em("11")) {
            mostraSubPagina(e, p, p.barras);
            e.alternaModoPelaEscolha = true;
        } else if (em("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27")) {
            tributo(e, p, c);
        } else if (em("45, 47")) {
            mostraSubPagina(e, p, p.pix);
            // The two PIX forms exclude each other: 45 opens the key type and key and closes the
            // QR code edit, 47 does the opposite.
            const bool chave = c == QLatin1String("45");
            e.habilitado[p.tipoChave] = chave;
            e.habilitado[p.chave] = chave;
            e.habilitado[QStringLiteral("edtSofisaPixQRCode")] = !chave;
            e.campos[QStringLiteral("FINALIDADE_DOC")] = QStringLiteral("01");
        }
        break;
    case 756:
        // Form 05 leaves the clearing group open here, whereas for bank 41 it locks the group; the
        // lists are set per bank and cannot be shared.
        if (em("01, 03, 05, 41, 43"))
            creditoSofisaSicoob(e, p, in, editando, QStringLiteral("03, 41, 43"));
        else if (em("30, 31"))
            cobranca(e, p);
        else if (em("11")) {
            mostraSubPagina(e, p, p.barras);
            e.alternaModoPelaEscolha = true;
        } else if (em("16, 17, 18"))
            tributo(e, p, c);
        break;
    default:
        break;
    }
    return e;
}

namespace {

// These lists name the row fields that are cleared together. Adding a field to one affects each
// branch of LimpaCampos that uses it, so check that no branch sets the field before clearing the
// list.
const QStringList kBarras{QStringLiteral("CODIGO_BARRA_BOLETO"),    QStringLiteral("LINHA_DIGITAVEL_BLOCO1"),
                          QStringLiteral("LINHA_DIGITAVEL_BLOCO2"), QStringLiteral("LINHA_DIGITAVEL_BLOCO3"),
                          QStringLiteral("LINHA_DIGITAVEL_BLOCO4"), QStringLiteral("DATA_VENCIMENTO_BOLETO"),
                          QStringLiteral("DATA_PAGAMENTO_BOLETO")};
// TIPO_CONTRIBUINTE is in this list, so the 2 that LimpaCampos sets at its start is wiped again by
// the credit and billing branches and remains for the tax forms, which do not clear this list.
const QStringList kImpostos{QStringLiteral("ID_FGTS"),
                            QStringLiteral("NUMERO_LACRE_CONECT_SOCIAL"),
                            QStringLiteral("DIGITO_LACRE_CONECT_SOCIAL"),
                            QStringLiteral("CODIGO_RECEITA_TRIBUTO"),
                            QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"),
                            QStringLiteral("TIPO_CONTRIBUINTE"),
                            QStringLiteral("ID_CONTRIBUINTE"),
                            QStringLiteral("NOME_CONTRIBUINTE"),
                            QStringLiteral("EXERCICIO"),
                            QStringLiteral("VALOR_OUTRAS_ENTIDADES")};
const QStringList kTributo{QStringLiteral("CODIGO_PARAMETRO_PAG_INSS"), QStringLiteral("DESCRICAO_PARAMETRO_PAG_INSS"),
                           QStringLiteral("ID_PARAMETRO_PAGAMENTO_INSS")};
const QStringList kTransferencia{QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("COMP_TIPO_SERVICO"),
                                 QStringLiteral("FINALIDADE_TED"), QStringLiteral("INDICATIVO_FORMA_PAGAMENTO")};
const QStringList kContaFavorecido{QStringLiteral("CODIGO_BANCO_FORNECEDOR"),   QStringLiteral("BANCO_CREDITO"),
                                   QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"), QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
                                   QStringLiteral("CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("DIGITO_CONTA_FORNECEDOR")};

void limpa(RegistroModalidade& r, const QStringList& campos)
{
    for (const QString& c : campos)
        r.limpa(c);
}

// Writes only over an empty field, so a value the user typed survives a change of form unless it
// was cleared beforehand.
void padraoSeVazio(RegistroModalidade& r, const char* campo, const char* valor)
{
    if (r.vazio(QString::fromLatin1(campo)))
        r.define(QString::fromLatin1(campo), QString::fromLatin1(valor));
}

// Clears the field and raises the flag together, so that whoever applies the effects can bring the
// screen in line with the row.
void reiniciaTipoCodBar(RegistroModalidade& r, EfeitosLimpeza& e)
{
    r.limpa(QStringLiteral("ID_TIPO_CODBAR"));
    e.reiniciaTipoCodBar = true;
}

// The credit line of Banrisul, Sofisa and Sicoob; `esperaVazio` keeps typed purposes
// (Banrisul only).
void credito(RegistroModalidade& r, const ContextoLimpeza& c, EfeitosLimpeza& e, const QString& camara,
             const QString& semReinicio, const QString& fixos, bool esperaVazio)
{
    // Clears what belongs to bar codes and taxes, then fills the transfer defaults. `semReinicio`
    // holds the previous forms after which the bar-code type is kept, and `fixos` those that
    // dictate the clearing house.
    e.habilitado[camara] = true;
    limpa(r, kBarras);
    limpa(r, kImpostos);
    r.limpa(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"));
    limpa(r, kTributo);
    r.limpa(QStringLiteral("VALOR_DOCUMENTO"));
    e.esvaziaCaixaCodigo = true;
    // Must be read before the end of the function, where the new code overwrites it. For bank 41,
    // going from 30 to 01 resets the bar-code type because 30 is not in the list; going from 03 to
    // 01 keeps it. With nothing remembered there is no reset.
    const QString anterior = c.vModalidadePagamento ? *c.vModalidadePagamento : QString();
    if (!anterior.isEmpty() && !CodigoNaLista(anterior, semReinicio))
        reiniciaTipoCodBar(r, e);
    e.fechaGrid = true;
    if (esperaVazio) {
        padraoSeVazio(r, "FINALIDADE_TED", "5");
        padraoSeVazio(r, "FINALIDADE_DOC", "20");
        padraoSeVazio(r, "COMP_TIPO_SERVICO", "01");
    } else {
        r.define(QStringLiteral("FINALIDADE_TED"), QStringLiteral("5"));
        r.define(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("20"));
        r.define(QStringLiteral("COMP_TIPO_SERVICO"), QStringLiteral("01"));
    }
    // The field was cleared above, so this puts 01 in for all three banks, whatever `esperaVazio`
    // says.
    padraoSeVazio(r, "INDICATIVO_FORMA_PAGAMENTO", "01");
    // The fixed code is written after the clearing, 700 for form 03 and 018 for the rest. Outside
    // the list the field is emptied, which is why the PIX branch of bank 41 writes its 009 only
    // after this function returns.
    if (CodigoNaLista(c.codigo, fixos)) {
        e.habilitado[camara] = false;
        r.define(QStringLiteral("CODIGO_COMPENSACAO"),
                 c.codigo == QLatin1String("03") ? QStringLiteral("700") : QStringLiteral("018"));
    } else {
        r.limpa(QStringLiteral("CODIGO_COMPENSACAO"));
    }
    if (c.vModalidadePagamento)
        *c.vModalidadePagamento = c.codigo;
}

// Leaves VALOR_DOCUMENTO and ID_TIPO_CODBAR as they are, unlike credito and tributo, and raises no
// screen effect, hence no effects parameter.
void cobranca(RegistroModalidade& r, const ContextoLimpeza& c)
{
    limpa(r, kTransferencia);
    limpa(r, kImpostos);
    limpa(r, kTributo);
    limpa(r, kBarras);
    r.define(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3"));
    if (c.vModalidadePagamento)
        *c.vModalidadePagamento = c.codigo;
}

// The fields of kImpostos are not cleared as a block, because they are the ones a tax form fills
// in.
void tributo(RegistroModalidade& r, const ContextoLimpeza& c, EfeitosLimpeza& e)
{
    limpa(r, kTransferencia);
    limpa(r, kBarras);
    r.limpa(QStringLiteral("ID_TIPO_CODBAR"));
    r.limpa(QStringLiteral("VALOR_DOCUMENTO"));
    e.esvaziaCaixaCodigo = true;
    reiniciaTipoCodBar(r, e);
    e.fechaGrid = true;
    // Form 16 works with the reference and the INSS parameter, so both survive; for the other tax
    // forms they would be leftovers from an earlier choice.
    if (c.codigo != QLatin1String("16")) {
        r.limpa(QStringLiteral("NUMERO_REFERENCIA_TRIBUTO"));
        limpa(r, kTributo);
    }
    r.define(QStringLiteral("FINALIDADE_DOC"), QStringLiteral("3"));
    if (c.vModalidadePagamento)
        *c.vModalidadePagamento = c.codigo;
}

} // namespace

// Changes the row only while it is being inserted and only for the four banks; an existing row
// comes back untouched, with empty effects. A code found in no list, such as 11, gets just the
// defaults set before the switch, and the remembered form is not updated.
EfeitosLimpeza LimpaCampos(RegistroModalidade& r, const ContextoLimpeza& c)
{
    EfeitosLimpeza e;
    if (!c.inserindo || !(c.banco == 41 || c.banco == 422 || c.banco == 637 || c.banco == 756))
        return e;
    r.define(QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("F"));
    r.define(QStringLiteral("TIPO_CONTRIBUINTE"), 2.0);
    // A stored bank of 0 is turned into an empty field, so that later tests for an empty bank see
    // it as missing. Emptiness is tested first, so a field already empty is not cleared again.
    if (!r.vazio(QStringLiteral("codigo_banco_fornecedor")) && r.numero(QStringLiteral("codigo_banco_fornecedor")) == 0)
        r.limpa(QStringLiteral("codigo_banco_fornecedor"));
    const auto em = [&](const char* lista) { return CodigoNaLista(c.codigo, QString::fromLatin1(lista)); };
    switch (c.banco) {
    case 41:
        if (em("01, 03, 10, 41, 43, 45")) {
            credito(r, c, e, QStringLiteral("rgpBanrisulCamaraCompensacao"), QStringLiteral("01, 10, 03, 41, 43, 45"),
                    QStringLiteral("03, 41, 43, 10"), true);
            if (c.codigo == QLatin1String("45")) {
                // Has to follow credito, which emptied the clearing code because 45 is not among
                // its fixed forms.
                r.define(QStringLiteral("CODIGO_COMPENSACAO"), QStringLiteral("009"));
                // With any key type chosen other than "05", the favoured account, key and key type
                // are dropped and the last two are filled again from the supplier below. With "05"
                // the account and a key already there stay, and the supplier's values only fill
                // gaps.
                if (c.tipoChaveEscolhido.isEmpty() || c.tipoChaveEscolhido != QLatin1String("05")) {
                    limpa(r, kContaFavorecido);
                    r.limpa(QStringLiteral("TIPO_CHAVE"));
                    r.limpa(QStringLiteral("CHAVE_PIX"));
                }
                r.limpa(QStringLiteral("PIX_QRCODE"));
                limpa(r, kBarras);
                if (r.vazio(QStringLiteral("CHAVE_PIX")))
                    r.define(QStringLiteral("CHAVE_PIX"), c.chavePixFornecedor);
                if (r.vazio(QStringLiteral("TIPO_CHAVE")))
                    r.define(QStringLiteral("TIPO_CHAVE"), c.tipoChaveFornecedor);
                e.clicaTipoChave = true;
            }
        } else if (em("20, 30, 31")) {
            cobranca(r, c);
        } else if (em("16, 17, 18")) {
            tributo(r, c, e);
        }
        break;
    case 422:
        // Set before the branches, so the clearing below must not reach these two fields.
        r.define(QStringLiteral("INDICATIVO_FORMA_PAGAMENTO"), QStringLiteral("01"));
        r.define(QStringLiteral("TIPO_DOCUMENTO"), QStringLiteral("OUT"));
        if (em("CC, DOC, TED, CHQ")) {
            limpa(r, kBarras);
            limpa(r, kImpostos);
            limpa(r, kTributo);
            r.limpa(QStringLiteral("VALOR_DOCUMENTO"));
            r.limpa(QStringLiteral("FINALIDADE_DOC"));
            e.esvaziaCaixaCodigo = true;
            e.fechaGrid = true;
            if (c.vModalidadePagamento)
                *c.vModalidadePagamento = c.codigo;
        } else if (em("CAB, COB")) {
            // Names three fields one by one instead of using kTransferencia, because that list
            // also holds INDICATIVO_FORMA_PAGAMENTO and would wipe the 01 just set.
            for (const char* n : {"CODIGO_COMPENSACAO", "COMP_TIPO_SERVICO", "FINALIDADE_TED"})
                r.limpa(QString::fromLatin1(n));
            limpa(r, kImpostos);
            limpa(r, kTributo);
            limpa(r, kBarras);
            r.limpa(QStringLiteral("FINALIDADE_DOC"));
            reiniciaTipoCodBar(r, e);
            if (c.vModalidadePagamento)
                *c.vModalidadePagamento = c.codigo;
        }
        break;
    case 637:
        if (em("01, 03, 05, 41, 43, 44, 50, 70"))
            credito(r, c, e, QStringLiteral("rgpSofisaCamaraCompensacao"), QStringLiteral("01, 03, 05, 41, 43, 44"),
                    QStringLiteral("03, 41, 43, 44"), false);
        else if (em("30, 31"))
            cobranca(r, c);
        else if (em("16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27"))
            tributo(r, c, e);
        else if (em("45, 47")) {
            // Forms 45 and 47 share this clearing: the key and the QR code both go, so switching
            // between the two leaves nothing from the other. The supplier's key is not filled in
            // here, as it is for bank 41.
            limpa(r, kContaFavorecido);
            for (const char* n : {"TIPO_CHAVE", "CHAVE_PIX", "PIX_QRCODE", "LINHA_DIGITAVEL_BLOCO1", "LINHA_DIGITAVEL_BLOCO2",
                                  "LINHA_DIGITAVEL_BLOCO3", "LINHA_DIGITAVEL_BLOCO4", "DATA_VENCIMENTO_BOLETO",
                                  "DATA_PAGAMENTO_BOLETO"})
                r.limpa(QString::fromLatin1(n));
        }
        break;
    case 756:
        if (em("01, 03, 05, 41, 43"))
            credito(r, c, e, QStringLiteral("rgpSicoobCamaraCompensacao"), QStringLiteral("01, 03, 05, 41, 43"),
                    QStringLiteral("03, 41, 43"), false);
        else if (em("30, 31"))
            cobranca(r, c);
        else if (em("16, 17, 18"))
            tributo(r, c, e);
        break;
    default:
        break;
    }
    return e;
}

// Returns control names with whether each may be edited. It covers banks 33 and 237 as well, but
// not 422, which like any other bank gets an empty map.
QMap<QString, bool> AlternaModoEntradaCodigo(int banco, const QString& modo, bool vencimentoNoCodigo)
{
    QString barras, vencimento, valor;
    QStringList blocos;
    // The first block is passed whole because its spelling may differ from the pattern: bank 41
    // has EdtLinDig1 but edtLinDig2 to edtLinDig4. The loop fills only 2, 3 and 4.
    const auto quatro = [](const QString& primeiro, const QString& molde) {
        QStringList l{primeiro};
        for (int i = 2; i <= 4; ++i)
            l << molde.arg(i);
        return l;
    };
    switch (banco) {
    case 33:
        barras = QStringLiteral("edtCodBarraSantanderCtaTriComCodigoBarra");
        blocos = quatro(QStringLiteral("edtLinDig1SantanderCtaTriComCodigoBarra"),
                        QStringLiteral("edtLinDig%1SantanderCtaTriComCodigoBarra"));
        vencimento = QStringLiteral("edtDataVencimentoSantanderCtaTriComCodigoBarra");
        valor = QStringLiteral("edtValorSantanderCtaTriComCodigoBarra");
        break;
    case 41:
        barras = QStringLiteral("EdtCodBarraBanrisulCtaTriComCodigoBarra");
        blocos = quatro(QStringLiteral("EdtLinDig1BanrisulCtaTriComCodigoBarra"),
                        QStringLiteral("edtLinDig%1BanrisulCtaTriComCodigoBarra"));
        vencimento = QStringLiteral("edtDataVencimentoBanrisulCtaTriComCodigoBarra");
        valor = QStringLiteral("edtValorBanrisulCtaTriComCodigoBarra");
        break;
    case 237:
        barras = QStringLiteral("edtCodBarraBradescoCtaTriComCodigoBarra");
        blocos = quatro(QStringLiteral("edtLinDig1BradescoCtaTriComCodigoBarra"),
                        QStringLiteral("edtLinDig%1BradescoCtaTriComCodigoBarra"));
        vencimento = QStringLiteral("edtDataVencimentoCtaTriComCodigoBarra");
        valor = QStringLiteral("edtValorCtaTriComCodigoBarra");
        break;
    case 637:
        barras = QStringLiteral("EdtCodBarraSofisaCtaTriComCodigoBarra");
        blocos = quatro(QStringLiteral("EdtLinDig1SofisaCtaTriComCodigoBarra"),
                        QStringLiteral("EdtLinDig%1SofisaCtaTriComCodigoBarra"));
        vencimento = QStringLiteral("EdtDataVencimentoSofisaCtaTriComCodigoBarra");
        valor = QStringLiteral("edtValorSofisaCtaTriComCodigoBarra");
        break;
    case 756:
        barras = QStringLiteral("EdtCodBarraSicoobCtaTriComCodigoBarra");
        blocos = quatro(QStringLiteral("EdtLinDig1SicoobCtaTriComCodigoBarra"),
                        QStringLiteral("EdtLinDig%1SicoobCtaTriComCodigoBarra"));
        vencimento = QStringLiteral("EdtDataVencimentoSicoobCtaTriComCodigoBarra");
        valor = QStringLiteral("edtValorSicoobCtaTriComCodigoBarra");
        break;
    default:
        return {};
    }
    QMap<QString, bool> editavel;
    // Mode "B" opens the bar-code edit and locks the four blocks; any other mode does the reverse,
    // so the two ways of entry are never open together.
    const bool porBarras = modo == QLatin1String("B");
    editavel[barras] = porBarras;
    for (const QString& b : blocos)
        editavel[b] = !porBarras;
    // The due date can be typed only when the code does not already carry it. The amount stays
    // locked in both modes.
    editavel[vencimento] = !vencimentoNoCodigo;
    editavel[valor] = false;
    return editavel;
}

// Tells whether the free part of a 44-digit code begins with a plausible date in year, month, day
// order. Nothing in the code marks it as a date, so any eight digits that read as one and pass the
// issue-date test are accepted.
bool CodigoBarrasTemVencimento(const QString& codigo, const QDate& emissao)
{
    if (codigo.size() != 44)
        return false;
    // With 6 as the second digit the free part starts four positions later, at index 23 and not
    // 19. Either way at least 21 characters remain, so the eight taken next are always there.
    const QString livre = codigo.at(1) == u'6' ? codigo.mid(23) : codigo.mid(19);
    const QString data = livre.left(8);
    bool ok = true;
    // The digit test comes before the conversion because toInt gives 0 for text it cannot read,
    // which would hide the reason for the failure.
    for (QChar ch : data)
        ok = ok && ch.isDigit();
    if (!ok)
        return false;
    const QDate d(data.left(4).toInt(), data.mid(4, 2).toInt(), data.mid(6, 2).toInt());
    // "20240510" reads as 10 May 2024 and passes, while "20241301" has no such month and fails. A
    // date before a valid issue date is refused, the same day is accepted, and an invalid issue
    // date turns that comparison off.
    return d.isValid() && !(emissao.isValid() && d < emissao);
}

} // namespace talvo::finance::payables
