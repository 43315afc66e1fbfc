// Loads the module built by scripts/build-wasm.sh the way a host would:
// initialise, load a configuration, set an option, format a text twice and
// dump it, releasing every returned text.
'use strict';
const fs = require('fs');
const path = require('path');
const assert = require('assert');

const modulePath = path.resolve(process.argv[2] || 'build-wasm/libquorvel.js');

// The binary is handed in directly: this emscripten would fetch() it by
// path, which node's fetch refuses.
const wasmBinary = fs.readFileSync(modulePath.replace(/\.js$/, '.wasm'));

require(modulePath)({ wasmBinary }).then((Q) => {
  const toHeap = (text) => {
    const size = Q.lengthBytesUTF8(text) + 1;
    const ptr = Q._malloc(size);
    Q.stringToUTF8(text, ptr, size);
    return ptr;
  };
  const take = (ptr) => {
    if (ptr === 0) {
      return null;
    }
    const text = Q.UTF8ToString(ptr);
    Q._free(ptr);
    return text;
  };

  Q._initialize();
  Q.quiet();
  assert.strictEqual(Q.get_version(), 'Quorvel_d-0.73.0_f');

  const cfg = toHeap('sp_arith = force\nindent_columns = 3\n');
  assert.strictEqual(Q._load_config(cfg), 0);
  Q._free(cfg);
  assert.strictEqual(Q.option_get_value('sp_arith'), 'force');
  assert.strictEqual(Q.option_get_value('indent_columns'), '3');

  assert.strictEqual(Q.option_set_value('newlines', 'crlf'), 0);
  assert.strictEqual(Q.option_set_value('input_tab_size', '99'), -1);

  const options = Q.get_options();
  assert.strictEqual(options.size(), 753);
  assert.strictEqual(options.get(0).name(), 'newlines');
  options.delete();
  const groups = Q.get_groups();
  assert.strictEqual(groups.size(), 14);
  groups.delete();

  const src = toHeap('int main()\n{\n   return 0;\n}\n');
  const crlf = take(Q._quorvel(src, Q.Language.CPP, false));
  assert.strictEqual(crlf, 'int main()\r\n{\r\n   return 0;\r\n}\r\n');

  Q.option_set_value('newlines', 'lf');
  const lf = take(Q._quorvel(src, Q.Language.CPP));
  assert.strictEqual(lf, 'int main()\n{\n   return 0;\n}\n');

  const dump = take(Q._debug(src, Q.Language.CPP));
  assert.ok(dump.startsWith('# Quorvel_d-0.73.0_f\n'), dump);
  Q._free(src);

  const empty = toHeap('');
  assert.strictEqual(Q._quorvel(empty, Q.Language.C), 0);
  Q._free(empty);

  assert.ok(Q.show_config(false, true).includes('sp_arith'));
  assert.strictEqual(Q.IARF.FORCE.value, 3);
  assert.strictEqual(Q.TokenType.WORD.value, 19);

  console.log('wasm binding check: ok');
}).catch((err) => {
  console.error(err);
  process.exit(1);
});
