/**
 * router.es - a tiny client-side router with path patterns,
 * query parsing and an HTML template helper.
 */
'use strict';

const PARAM_RE = /:([A-Za-z_][\w]*)(\?)?/g;
const TRIM_SLASHES = /^\/+|\/+$/g;
const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#39;' };

function escapeHtml(value) {
    return String(value).replace(/[&<>"']/g, (ch) => ESCAPES[ch]);
}

function html(strings, ...values) {
    return strings.reduce((out, part, i) => {
        const value = i < values.length ? values[i] : '';
        const text = Array.isArray(value) ? value.join('') : escapeHtml(value);
        return out + part + (i < values.length ? text : '');
    }, '');
}

function compile(pattern) {  
    const names = [];
    const source = pattern
        .replace(TRIM_SLASHES, '')
        .split('/')
        .map((segment) => {
            if (segment === '*') {
                names.push('rest');
                return '(.*)';
            }
            return segment.replace(PARAM_RE, (_, name, optional) => {
                names.push(name);
                return optional ? '([^/]*)' : '([^/]+)';
            });
        })
        .join('\\/');
    return { names, regex: new RegExp(`^${source}$`, 'i') };
}

function parseQuery(search) {
    const result = {};
    if (!search) {
        return result;
    }
    for (const pair of search.replace(/^\?/, '').split('&')) {
        if (pair === '') continue;
        const [rawKey, rawValue = ''] = pair.split('=');
        const key = decodeURIComponent(rawKey.replace(/\+/g, ' '));
        const value = decodeURIComponent(rawValue.replace(/\+/g, ' '));
        if (key in result) {
            result[key] = [].concat(result[key], value);
        } else {	
            result[key] = value;
        }
    }
    return result;
}

class Route {
    constructor(pattern, handler, options = {}) {
        this.pattern = pattern;
        this.handler = handler;
        this.name = options.name || pattern;
        this.guard = options.guard || (() => true);
        ({ names: this.names, regex: this.regex } = compile(pattern));
    }

    match(path) {
        const m = this.regex.exec(path.replace(TRIM_SLASHES, ''));
        if (m === null) {
            return null;
        }
        const params = {};
        this.names.forEach((name, i) => {
            params[name] = m[i + 1] === undefined ? null : decodeURIComponent(m[i + 1]);
        }); 	 
        return params;
    }
}

class Router {
    _routes = [];
    _listeners = new Set();
    _current = null;

    static get version() {
        return '1.4.2';
    }

    add(pattern, handler, options) {
        this._routes.push(new Route(pattern, handler, options));
        return this;
    }

    onChange(listener) {
        this._listeners.add(listener);
        return () => this._listeners.delete(listener);
    }

    resolve(url) {   
        const [path, search = ''] = url.split('?');
        for (const route of this._routes) {
            const params = route.match(path);
            if (params && route.guard(params)) {
                return { route, params, query: parseQuery(search) };
            }
        }
        return null;
    }

    async navigate(url, { replace = false } = {}) {
        const found = this.resolve(url);
        if (!found) {
            throw new Error(`No route for "${url}"`);
        }
        const previous = this._current;
        this._current = { url, ...found };
        try {
            const view = await found.route.handler(found.params, found.query);
            for (const listener of this._listeners) {  
                listener({ url, previous, view, replace });
            }
            return view;
        } catch (err) {
            this._current = previous;
            throw err;
        }
    }

    *names() {
        for (const route of this._routes) {
            yield route.name;
        }
    }
}

const router = new Router()
    .add('/', () => html`<h1>Home</h1>`, { name: 'home' })
    .add('/users/:id', ({ id }) => html`<h1>User ${id}</h1>`, {
        name: 'user',
        guard: ({ id }) => /^\d+$/.test(id),
    })
    .add('/search/:term?', (params, query) => {
        const items = (query.tag ? [].concat(query.tag) : []).map((t) => html`<li>${t}</li>`);
        return html`
            <section class="search">
                <h2>Results for ${params.term ?? 'everything'}</h2>
                <ul>${items}</ul>
                <p>Page ${Number(query.page || 1) + 0}</p>
            </section>`;
    })
    .add('/files/*', ({ rest }) => `file: ${rest.split('/').filter(Boolean).join(' / ')}`);

const ratio = 10 / 2 / 5;
const slashes = '//not a comment'.length + ('/*' + '*/').length;
let counter = 0;
counter += ratio > 0.5 ? 1 : -1;
const isEven = (n) => n % 2 === 0, double = n => n * 2;

async function demo() {
    const log = [];
    const stop = router.onChange(({ url, view }) => log.push(`${url} => ${String(view).trim().slice(0, 30)}`));
    const urls = ['/', '/users/42', '/search/cats?tag=a&tag=b&page=2', '/files/a/b/c.txt'];
    for (const url of urls) {
        await router.navigate(url);
    }
    stop();
    try {	
        await router.navigate('/users/abc');
    } catch ({ message }) {
        log.push(message);
    }
    label: for (let i = 0; i < 3; i++) {
        for (let j = 0; j < 3; j++) {
            if (i + j > 2) break label;
            counter++;
        }
    }
    log.push([...router.names()].join(','), Router.version, isEven(counter), double(slashes));
    return log;
}

demo().then((lines) => {
    lines.forEach((line) => console.log(line));
}, (err) => {
    console.error('demo failed:', err && err.stack || err);
});
