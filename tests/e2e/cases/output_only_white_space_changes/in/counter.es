// counter.js - a small event counter with a debounce helper.
'use strict';

const DEFAULT_WAIT = 250;

function debounce(fn, wait = DEFAULT_WAIT) {
  let timer = null;
  return function (...args) {
    clearTimeout(timer);
    timer = setTimeout(() => fn.apply(this, args), wait);
  };
}

class Counter {
  constructor(name) {
    this.name = name;
    this.counts = new Map();
  }

  hit(key) {
    this.counts.set(key, (this.counts.get(key) || 0) + 1);
    return this;
  }

  get total() {
    let sum = 0;
    for (const [, n] of this.counts) sum += n;
    return sum;
  }

  toString() {
    return this.name + ": " + this.total + " hits";
  }
}

const c = new Counter('clicks');
['a', 'b', 'a'].forEach((k) => c.hit(k));
const re = /a+b?/g;
const log = debounce(() => console.log(String(c)), 10);
if (c.total !== 3 && re.test('aab')) {
  throw new Error("unexpected total");
}
log();
module.exports = { Counter, debounce };
