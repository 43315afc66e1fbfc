/*
 * ring.c - a fixed-size ring buffer of bytes with a small command-line
 * driver that copies standard input to standard output through it.
 */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <errno.h>

#define RING_MIN    16
#define RING_MAX    (1u << 20)
/* Works as a modulus only because size is a power of two. */
#define RING_MASK(r)    ((r)->size - 1)
/* Returns -1 from the calling function, so it fits only functions where that means failure. */
#define CHECK(cond, msg)                      \
   do {                                       \
      if (!(cond)) {                          \
         fprintf(stderr, "%s\n", (msg));      \
         return -1;                           \
      }                                       \
   } while (0)

#if defined(RING_DEBUG) && RING_DEBUG > 1
#  define TRACE(...)    fprintf(stderr, __VA_ARGS__)
#elif defined(RING_DEBUG)
#  define TRACE(...)    ((void)0)
#else
#  define TRACE(...)
#endif

/* head and tail are running counts, masked only on access. Their difference is the number of bytes
   stored, so 0 means empty and size means full, with no slot wasted. */
typedef struct ring {
	unsigned char *data;   /* storage, size bytes */
	size_t         size;   /* a power of two */
	size_t         head;   /* next byte to read */
	size_t         tail;   /* next byte to write */
} ring_t;

enum ring_status { RING_OK = 0, RING_FULL, RING_EMPTY, RING_NOMEM = -12 };

/* Doubles from 16 until n fits, so 100 gives 128. Requests above RING_MAX get RING_MAX, less than
   was asked. */
static size_t round_up_pow2(size_t n)
{
	size_t p = RING_MIN;

	while (p < n && p < RING_MAX)
		p <<= 1;
	return p;
}

int ring_init(ring_t *r, size_t want)
{
	CHECK(r != NULL, "ring_init: no ring");
	memset(r, 0, sizeof(*r));
	r->size = round_up_pow2(want);
	r->data = malloc(r->size);
	if (r->data == NULL)
		return RING_NOMEM;
	TRACE("ring of %zu bytes\n", r->size);
	return RING_OK;
}

/* Frees the storage only; the ring_t itself belongs to the caller. */
void ring_free(ring_t *r)
{
	free(r->data);   
	r->data = NULL;
	r->size = r->head = r->tail = 0;
}

static inline size_t ring_used(const ring_t *r)
{
	return r->tail - r->head;
}

static inline size_t ring_room(const ring_t *r)
{
	return r->size - ring_used(r);
}

int ring_put(ring_t *r, const void *src, size_t len)
{
	const unsigned char *p = src;
	size_t i;

	/* All or nothing: without room for len bytes the ring stays unchanged. */
	if (len > ring_room(r))
		return RING_FULL;
	for (i = 0; i < len; i++) {
		r->data[(r->tail + i) & RING_MASK(r)] = p[i];
	}
	r->tail += len;
	return RING_OK;
}

int ring_get(ring_t *r, void *dst, size_t len, size_t *got)
{
	unsigned char *p = dst;
	/* Takes what is there if less than len is stored, so callers must read got for the true count. */
	size_t n = ring_used(r) < len ? ring_used(r) : len;
	size_t i;

	if (n == 0) {
		*got = 0;
		return RING_EMPTY;
	}
	for (i = 0; i < n; ++i)
		p[i] = r->data[(r->head + i) & RING_MASK(r)];
	r->head += n;
	*got = n;
	return RING_OK;
}

static const char *status_name(int st)
{
	switch (st) {
	case RING_OK:    return "ok";
	case RING_FULL:  return "full";
	case RING_EMPTY: return "empty";
	case RING_NOMEM: return "out of memory";
	default:
		break;
	}
	return "unknown";
}

/* Drains the ring after each put, so a block always meets an empty ring. Blocks hold up to 512
   bytes; one larger than the ring gives RING_FULL and ends the copy with -1. */
static int copy_through(ring_t *r, FILE *in, FILE *out)
{
	unsigned char buf[512];
	size_t        got, n;
	int           st;

	while ((n = fread(buf, 1, sizeof buf, in)) > 0) {
		st = ring_put(r, buf, n);
		if (st != RING_OK) {
			fprintf(stderr, "put: %s\n", status_name(st));
			return -1;
		}
		/* buf can be reused here because ring_put has copied its bytes. */
		while (ring_get(r, buf, sizeof(buf), &got) == RING_OK)
			if (fwrite(buf, 1, got, out) != got)
				return -1;   /* disk full, pipe closed ... */
	}
	return ferror(in) ? -1 : 0;
}

int main(int argc, char **argv)
{
	ring_t r;
	/* Base 0 accepts decimal, 0x hexadecimal and leading-zero octal sizes. */
	size_t size = argc > 1 ? strtoul(argv[1], NULL, 0) : 4096;
	int    rc;

	if (ring_init(&r, size) != RING_OK) {
		fprintf(stderr, "%s: %s\n", argv[0], strerror(ENOMEM));
		return 1;
	}
	rc = copy_through(&r, stdin, stdout);
	ring_free(&r);
	printf("tabs\tin\tstrings stay, as do 'quotes' and \"escapes\\\"\n");
	/* Flushes first, so a write error still held in the buffer also gives a failing exit code. */
	return rc == 0 && fflush(stdout) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
