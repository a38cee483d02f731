// A visitor's controller made ready to run in its thread: read with acorn (a syntax error is told
// with its line), refused where it would reach outside (import), and given checks that let the
// thread stop it and say where: a call of __guard(line) at the start of every loop's body and
// every function's, which throws once the call has run too long, and __returned(line, value)
// around every value control returns, which notes the line. The checks go on the lines they
// guard, so every line keeps its number.
import { parse } from './acorn/acorn.mjs';

// A fault in the text itself: its line (from 1) and what is wrong, in the parser's words.
export class CodeFault extends Error {
  constructor(line, message) {
    super(message);
    this.line = line;
  }
}

const Loops = new Set(['WhileStatement', 'DoWhileStatement', 'ForStatement', 'ForInStatement', 'ForOfStatement']);
const Functions = new Set(['FunctionDeclaration', 'FunctionExpression', 'ArrowFunctionExpression']);

// Every node under Node, with the functions around it (innermost last).
function visit(node, around, seen) {
  if (!node || typeof node.type !== 'string') return;
  seen(node, around);
  const inner = Functions.has(node.type) ? [...around, node] : around;
  for (const key of Object.keys(node)) {
    const value = node[key];
    if (Array.isArray(value)) value.forEach((child) => visit(child, inner, seen));
    else if (value && typeof value === 'object' && typeof value.type === 'string') visit(value, inner, seen);
  }
}

// The function named control at the top of the program: a declaration, or a const, let or var
// given a function.
function controlFunction(program) {
  for (const statement of program.body) {
    if (statement.type === 'FunctionDeclaration' && statement.id?.name === 'control') return statement;
    if (statement.type === 'VariableDeclaration') {
      for (const d of statement.declarations) {
        if (d.id.type === 'Identifier' && d.id.name === 'control' && d.init && Functions.has(d.init.type)) return d.init;
      }
    }
  }
  return null;
}

// Text put in at a place: an opener before what starts there, or a closer after what ends there.
// At one place closers go first, the innermost first; then openers, the outermost first.
function insertAll(code, insertions) {
  insertions.sort((a, b) => a.at - b.at
    || (a.closer === b.closer ? (a.closer ? b.depth - a.depth : a.depth - b.depth) : (a.closer ? -1 : 1)));
  let out = '';
  let from = 0;
  for (const i of insertions) {
    out += code.slice(from, i.at) + i.text;
    from = i.at;
  }
  return out + code.slice(from);
}

// The checks' own names, which a program may not use: defined again, they would check nothing.
const CheckNames = new Set(['__guard', '__returned']);
// The names a program is given.
const Given = new Set(['task', 'random']);

// Strict mode, on the program's first line so that every line keeps its number: no assignment to
// an undeclared name (a typo is said, not made a global), no with, and the checks' arguments not
// reachable through arguments.
const Strict = '"use strict";';

// The program's text with its checks, in strict mode. Throws CodeFault for a syntax error, for
// import, for the checks' names, and when no function control is defined at the top.
export function instrument(text) {
  const code = Strict + text;
  let program;
  try {
    program = parse(code, { ecmaVersion: 'latest', sourceType: 'script', locations: true });
  } catch (e) {
    throw new CodeFault(e.loc?.line ?? 1, e.message.replace(/ \(\d+:\d+\)$/, ''));
  }
  // What the controller is given, which its program may use but not declare again.
  for (const statement of program.body) {
    const names = statement.type === 'VariableDeclaration'
      ? statement.declarations.map((d) => d.id.name)
      : [statement.id?.name];
    const given = names.find((name) => Given.has(name));
    if (given) throw new CodeFault(statement.loc.start.line, `${given} is given to the controller: call yours otherwise`);
  }
  const control = controlFunction(program);
  if (!control) throw new CodeFault(1, 'no function control(hop) is defined at the top of the program');
  const insertions = [];
  let depth = 0;
  const wrap = (node, before, after) => {
    depth += 1;
    insertions.push({ at: node.start, text: before, closer: false, depth });
    insertions.push({ at: node.end, text: after, closer: true, depth });
  };
  const guardBody = (body, line) => {
    if (body.type === 'BlockStatement') insertions.push({ at: body.start + 1, text: `__guard(${line});`, closer: false, depth: 0 });
    else wrap(body, `{__guard(${line});`, '}');
  };
  let fault = null;
  visit(program, [], (node, around) => {
    const line = node.loc.start.line;
    if (node.type === 'ImportExpression' || node.type === 'MetaProperty') {
      fault ??= new CodeFault(line, 'a controller cannot import anything: it has only what it is shown');
    } else if (node.type === 'Identifier' && CheckNames.has(node.name)) {
      fault ??= new CodeFault(line, `${node.name} is the checker's own name: call yours otherwise`);
    } else if (node.type === 'AwaitExpression' || (Functions.has(node.type) && (node.async || node.generator))) {
      // A promise's work would run after a live tick's answer but only after a whole check.
      fault ??= new CodeFault(line, 'a controller answers at once: async, await and generators are not for it');
    } else if (Loops.has(node.type)) {
      guardBody(node.body, line);
    } else if (Functions.has(node.type)) {
      if (node.body.type === 'BlockStatement') guardBody(node.body, line);
      else if (node === control) wrap(node.body, `(__guard(${line}),__returned(${line},`, '))');
      else wrap(node.body, `(__guard(${line}),`, ')');
    } else if (node.type === 'ReturnStatement' && around.at(-1) === control) {
      if (node.argument) wrap(node.argument, `__returned(${line},(`, '))');
      else insertions.push({ at: node.start + 'return'.length, text: ` __returned(${line})`, closer: false, depth: 0 });
    }
  });
  if (fault) throw fault;
  return { code: insertAll(code, insertions), lastLine: control.loc.end.line };
}
