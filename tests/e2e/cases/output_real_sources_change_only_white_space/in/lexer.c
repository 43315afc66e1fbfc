/*
 * lexer.c - a small tokenizer for an arithmetic expression language,
 * with a hand-written hash table for identifiers and a test driver.
 *
 * Build:  cc -std=c11 -Wall -o lexer lexer.c
 */
#include <assert.h>
#include <ctype.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#ifndef LEXER_HASH_BITS
#define LEXER_HASH_BITS 8
#endif
// Must stay a power of two, since intern masks with HASH_SIZE - 1 to pick a bucket; 8 bits give
// 256 buckets.
#define HASH_SIZE   (1u << LEXER_HASH_BITS)
#define ARRAY_LEN(a)  (sizeof(a) / sizeof((a)[0]))
#define MIN(a, b)     ((a) < (b) ? (a) : (b))
// Returns from the function that uses it, so it fits only where an int token kind is the result.
// The do/while makes it one statement, usable after an unbraced if.
#define FAIL(lx, ...)                                   \
	do {                                                \
		lexer_error((lx), __FILE__, __LINE__, __VA_ARGS__); \
		return TOK_ERROR;                               \
	} while (0)

#if defined(_WIN32) || defined(__CYGWIN__)
#  define PATH_SEP '\\'
#else
#  define PATH_SEP '/'
#endif

// Operators and parentheses use their own character codes, which lets lexer_next return the
// character itself. TOK_ERROR is 256, above any 8-bit character.
enum token_kind
{
	TOK_EOF = 0,
	TOK_NUMBER,
	TOK_IDENT,
	TOK_STRING,
	TOK_PLUS   = '+',
	TOK_MINUS  = '-',
	TOK_STAR   = '*',
	TOK_SLASH  = '/',
	TOK_LPAREN = '(',
	TOK_RPAREN = ')',
	TOK_ERROR  = 256,
};

struct symbol {
	struct symbol *next;     /* chain in one bucket */
	uint32_t       hash;
	size_t         len;
	char           name[];   /* flexible array member */
};

// The member of value to read follows from the last token: number, sym or str. A str points into
// the source text without a terminator, so that text must outlive its use.
struct lexer {
	const char    *src;
	const char    *pos;
	unsigned       line, col;
	struct symbol *table[HASH_SIZE];
	char           errbuf[256];
	union {  
		double         number;
		struct symbol *sym;
		struct {
			const char *start;
			size_t      len;
		} str;
	} value;
};

static const char *const kind_names[] = {
	[TOK_EOF]    = "end of input",
	[TOK_NUMBER] = "number",
	[TOK_IDENT]  = "identifier",
	[TOK_STRING] = "string",
};

/* FNV-1a, 32 bits: good enough for short identifiers. */
static uint32_t hash_bytes(const char *p, size_t n)
{
	uint32_t h = 2166136261u;
	while (n--) {
		h ^= (unsigned char)*p++;
		h *= 16777619u;
	}
	return h;
}

static void lexer_error(struct lexer *lx, const char *file, int line,
                        const char *fmt, ...)
{
	va_list ap;
	int     n;

	// The prefix is far shorter than errbuf, so n is a valid offset and the message is cut to the
	// space left.
	n = snprintf(lx->errbuf, sizeof lx->errbuf, "%u:%u: ", lx->line, lx->col);
	va_start(ap, fmt);
	vsnprintf(lx->errbuf + n, sizeof lx->errbuf - (size_t)n, fmt, ap);
	va_end(ap);
	(void)file; (void)line;
}

// Equal spellings in one lexer give the same pointer, so identifiers can be compared by address.
// The table owns the symbol until lexer_free.
static struct symbol *intern(struct lexer *lx, const char *name, size_t len)
{	
	uint32_t        h   = hash_bytes(name, len);
	struct symbol **pp  = &lx->table[h & (HASH_SIZE - 1)];
	struct symbol  *sym;

	for (sym = *pp; sym != NULL; sym = sym->next)
	{
		// The length test comes before memcmp, so the comparison stays within the stored name.
		if (sym->hash == h && sym->len == len && memcmp(sym->name, name, len) == 0)
			return sym;
	}
	// One extra byte holds the terminator. On failure the bucket is left as it was.
	sym = malloc(sizeof *sym + len + 1);
	if (!sym)
		return NULL;
	sym->hash = h;
	sym->len  = len;
	memcpy(sym->name, name, len);
	sym->name[len] = '\0';
	sym->next = *pp;
	*pp       = sym;
	return sym;
}

// Clears the table without freeing it, so a lexer that already holds symbols needs lexer_free
// first. The source is kept by pointer, not copied.
void lexer_init(struct lexer *lx, const char *src)
{
	memset(lx, 0, sizeof *lx);
	lx->src  = src;
	lx->pos  = src;
	lx->line = 1;
	lx->col  = 1;
}

void lexer_free(struct lexer *lx)
{
	size_t i;
	for (i = 0; i < ARRAY_LEN(lx->table); i++) {
		struct symbol *s = lx->table[i], *next;
		for (; s; s = next) { 	 
			// Read before the free, because the link lives inside the freed symbol.
			next = s->next;
			free(s);
		}
		lx->table[i] = NULL;
	}
}

static int advance(struct lexer *lx)
{
	int c = (unsigned char)*lx->pos;
	// The position does not move at the terminator, so repeated calls cannot run past the end of
	// the source.
	if (c == '\0')
		return EOF;
	lx->pos++;
	if (c == '\n') {
		lx->line++;
		lx->col = 1;
	} else {
		// A tab goes to the next stop of eight: from column 3 it adds 8 - 2 = 6, giving 9.
		lx->col += (c == '\t') ? 8 - ((lx->col - 1) % 8) : 1;
	}
	return c;
}

static void skip_space_and_comments(struct lexer *lx)
{
	for (;;) {
		while (isspace((unsigned char)*lx->pos))
			advance(lx);
		if (lx->pos[0] == '/' && lx->pos[1] == '*') {   /* block comment */
			advance(lx); advance(lx);
			// Also stops at the end of the source, so an unclosed comment simply swallows the
			// rest; the closing pair is skipped only if found.
			while (*lx->pos && !(lx->pos[0] == '*' && lx->pos[1] == '/'))
				advance(lx);
			if (*lx->pos) { advance(lx); advance(lx); }
			continue;
		}
		if (lx->pos[0] == '#')                          // line comment
		{   
			// The newline is left for the space loop above, which runs again after the continue.
			while (*lx->pos && *lx->pos != '\n')
				advance(lx);
			continue;
		}
		break;
	}
}

// Skips blanks and comments, then picks the token from its first character. At the end of the
// source it returns TOK_EOF however often it is called.
int lexer_next(struct lexer *lx)
{
	int c;

	skip_space_and_comments(lx);
	c = (unsigned char)*lx->pos;
	switch (c) {
	case '\0':
		return TOK_EOF;
	case '+': case '-': case '*': case '/':
	case '(': case ')':
		advance(lx);
		return c;
	case '"': {
		const char *start;
		advance(lx);
		start = lx->pos;
		while (*lx->pos != '"') {
			if (*lx->pos == '\0' || *lx->pos == '\n')
				FAIL(lx, "unterminated string \"%.*s\"", (int)MIN(lx->pos - start, 20), start);
			// Steps over the backslash so the character after it cannot end the string. Escapes
			// are not decoded: value.str keeps the source spelling without the outer quotes.
			if (*lx->pos == '\\' && lx->pos[1] != '\0')
				advance(lx);
			advance(lx);
		}
		lx->value.str.start = start;
		lx->value.str.len   = (size_t)(lx->pos - start);  
		advance(lx);
		return TOK_STRING;
	}
	default:
		break;
	}

	// A dot starts a number only before a digit, so .5 is one while a lone dot is an error.
	if (isdigit(c) || (c == '.' && isdigit((unsigned char)lx->pos[1]))) {
		char *end;
		lx->value.number = strtod(lx->pos, &end);
		// Moves by advance rather than setting pos directly, which keeps the column right.
		while (lx->pos < end)
			advance(lx);
		return TOK_NUMBER;
	}
	if (isalpha(c) || c == '_') {
		const char *start = lx->pos;
		while (isalnum((unsigned char)*lx->pos) || *lx->pos == '_')
			advance(lx);
		lx->value.sym = intern(lx, start, (size_t)(lx->pos - start));
		if (lx->value.sym == NULL)
			FAIL(lx, "out of memory");
		return TOK_IDENT;
	}
	// Nothing is consumed, so another call would report the same character again.
	FAIL(lx, "unexpected character '%c' (0x%02x)", isprint(c) ? c : '?', c);
}

const char *kind_name(int kind)
{
	static char single[4];

	// Kinds 0 to 3 have table entries; character kinds are quoted below, so '+' is shown within
	// single quotes.
	if (kind >= 0 && (size_t)kind < ARRAY_LEN(kind_names) && kind_names[kind])
		return kind_names[kind];
	if (kind > 0 && kind < 256) {
		single[0] = '\'';
		single[1] = (char)kind;
		single[2] = '\'';
		single[3] = '\0';
		return single;
	}
	return kind == TOK_ERROR ? "error" : "???";
}

#ifdef LEXER_MAIN
static const struct {
	const char *text;
	int         expect[8];
} cases[] = {	
	{ "1 + 2",            { TOK_NUMBER, '+', TOK_NUMBER, TOK_EOF } },
	{ "(a*b) / 3.5e2",    { '(', TOK_IDENT, '*', TOK_IDENT, ')', '/', TOK_NUMBER, TOK_EOF } },
	{ "\"tab\\there\" # c", { TOK_STRING, TOK_EOF } },
	{ "x /* y */ - z",    { TOK_IDENT, '-', TOK_IDENT, TOK_EOF } },
	{ "@",                { TOK_ERROR } },
};

int main(int argc, char **argv)
{
	size_t i, failures = 0;
	(void)argc; (void)argv;

	for (i = 0; i < ARRAY_LEN(cases); i++) {
		struct lexer lx;
		const int   *want = cases[i].expect;
		int          got;

		lexer_init(&lx, cases[i].text);
		// The loop test reads the entry just matched and then steps on. It ends after TOK_EOF, or
		// after an expected TOK_ERROR, which the lexer would otherwise repeat.
		do {
			got = lexer_next(&lx);
			if (got != *want) {
				fprintf(stderr, "case %zu: got %s, want %s\n", i, kind_name(got), kind_name(*want));
				failures++;
				break;
			}
		} while (*want++ != TOK_EOF && got != TOK_ERROR);
		lexer_free(&lx);
	}
	printf("%zu of %zu cases failed%c", failures, ARRAY_LEN(cases), PATH_SEP == '/' ? '\n' : '\r');
	return failures ? EXIT_FAILURE : EXIT_SUCCESS;
}
#endif /* LEXER_MAIN */
