// The WebGL 2 side of the web edition's drawing layer: one shader program that takes vertices
// already in eye coordinates and lit, projects them, and for the floor applies its picture.
// The context is the one the toolkit made for the canvas (GLctx).
mergeInto(LibraryManager.library, {
  $WebGlState__deps: ['$GL'],
  $WebGlState: {
    program: null,
    // A vertex buffer and the vertex array that reads it, for each draw's place in a frame.
    slots: [],
    uniforms: null,
    textures: [null],

    setUp: function() {
      var gl = GLctx;
      // Each question to the context waits for the browser's graphics process, which at the
      // start is busy drawing the page: the shaders are asked about only when the link fails.
      function compile(type, source) {
        var shader = gl.createShader(type);
        gl.shaderSource(shader, source);
        gl.compileShader(shader);
        return shader;
      }
      var vertex = compile(gl.VERTEX_SHADER, [
        '#version 300 es',
        'uniform mat4 projection;',
        'in vec3 position;',
        'in vec4 colour;',
        'in vec2 texCoord;',
        'out vec4 vColour;',
        'out vec2 vTexCoord;',
        'void main() {',
        '  vColour = colour;',
        '  vTexCoord = texCoord;',
        '  gl_Position = projection * vec4(position, 1.0);',
        '}'].join('\n'));
      // textureMode: 0 none, 1 decal, 2 modulate, 3 replace (for an RGB picture).
      var fragment = compile(gl.FRAGMENT_SHADER, [
        '#version 300 es',
        'precision highp float;',
        'uniform sampler2D picture;',
        'uniform int textureMode;',
        'in vec4 vColour;',
        'in vec2 vTexCoord;',
        'out vec4 fragColour;',
        'void main() {',
        '  vec4 c = vColour;',
        '  if (textureMode != 0) {',
        '    vec3 t = texture(picture, vTexCoord).rgb;',
        '    c = textureMode == 2 ? vec4(c.rgb * t, c.a) : vec4(t, c.a);',
        '  }',
        '  fragColour = c;',
        '}'].join('\n'));
      var program = gl.createProgram();
      gl.attachShader(program, vertex);
      gl.attachShader(program, fragment);
      gl.bindAttribLocation(program, 0, 'position');
      gl.bindAttribLocation(program, 1, 'colour');
      gl.bindAttribLocation(program, 2, 'texCoord');
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) {
        throw new Error('program: ' + gl.getProgramInfoLog(program) + ' vertex shader: ' +
          gl.getShaderInfoLog(vertex) + ' fragment shader: ' + gl.getShaderInfoLog(fragment));
      }
      WebGlState.program = program;
      WebGlState.uniforms = {
        projection: gl.getUniformLocation(program, 'projection'),
        picture: gl.getUniformLocation(program, 'picture'),
        textureMode: gl.getUniformLocation(program, 'textureMode'),
      };
      gl.useProgram(program);
      gl.uniform1i(WebGlState.uniforms.picture, 0);
    },

    slot: function(n) {
      var gl = GLctx;
      while (WebGlState.slots.length <= n) {
        var buffer = gl.createBuffer();
        var vao = gl.createVertexArray();
        gl.bindVertexArray(vao);
        gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
        var stride = 9 * 4;
        gl.enableVertexAttribArray(0);
        gl.vertexAttribPointer(0, 3, gl.FLOAT, false, stride, 0);
        gl.enableVertexAttribArray(1);
        gl.vertexAttribPointer(1, 4, gl.FLOAT, false, stride, 3 * 4);
        gl.enableVertexAttribArray(2);
        gl.vertexAttribPointer(2, 2, gl.FLOAT, false, stride, 7 * 4);
        WebGlState.slots.push({ buffer: buffer, vao: vao });
      }
      return WebGlState.slots[n];
    },
  },

  WebGlDrawTriangles__deps: ['$WebGlState'],
  WebGlDrawTriangles: function(slot, vertices, count, upload, projection, texture, textureMode) {
    var gl = GLctx;
    if (!WebGlState.program) WebGlState.setUp();
    var s = WebGlState;
    gl.uniformMatrix4fv(s.uniforms.projection, false, HEAPF32.subarray(projection >> 2, (projection >> 2) + 16));
    var mode = 0;
    if (texture) {
      mode = textureMode == 0x2101 /* GL_DECAL */ ? 1 : textureMode == 0x2100 /* GL_MODULATE */ ? 2 : 3;
      gl.bindTexture(gl.TEXTURE_2D, s.textures[texture]);
    }
    gl.uniform1i(s.uniforms.textureMode, mode);
    var held = s.slot(slot);
    gl.bindVertexArray(held.vao);
    if (upload) {
      gl.bindBuffer(gl.ARRAY_BUFFER, held.buffer);
      gl.bufferData(gl.ARRAY_BUFFER, HEAPF32.subarray(vertices >> 2, (vertices >> 2) + count * 3 * 9), gl.DYNAMIC_DRAW);
    }
    gl.drawArrays(gl.TRIANGLES, 0, count * 3);
  },

  WebGlClear__deps: ['$GL'],
  WebGlClear: function(mask) { GLctx.clear(mask); },
  WebGlClearColor__deps: ['$GL'],
  WebGlClearColor: function(r, g, b, a) { GLctx.clearColor(r, g, b, a); },
  WebGlViewport__deps: ['$GL'],
  WebGlViewport: function(x, y, width, height) { GLctx.viewport(x, y, width, height); },
  WebGlCapability__deps: ['$GL'],
  WebGlCapability: function(capability, on) {
    if (on) GLctx.enable(capability); else GLctx.disable(capability);
  },
  WebGlDepthMask__deps: ['$GL'],
  WebGlDepthMask: function(on) { GLctx.depthMask(!!on); },
  WebGlBlendFunc__deps: ['$GL'],
  WebGlBlendFunc: function(source, destination) { GLctx.blendFunc(source, destination); },

  WebGlBindTexture__deps: ['$WebGlState'],
  WebGlBindTexture: function(texture) {
    var s = WebGlState;
    if (texture && !s.textures[texture]) s.textures[texture] = GLctx.createTexture();
    GLctx.bindTexture(GLctx.TEXTURE_2D, texture ? s.textures[texture] : null);
  },
  WebGlTexParameter__deps: ['$GL'],
  WebGlTexParameter: function(name, value) { GLctx.texParameteri(GLctx.TEXTURE_2D, name, value); },
  WebGlTexImage__deps: ['$GL'],
  WebGlTexImage: function(format, width, height, pixels) {
    var gl = GLctx;
    var channels = format == gl.RGBA ? 4 : 3;
    var data = pixels ? HEAPU8.subarray(pixels, pixels + width * height * channels) : null;
    gl.texImage2D(gl.TEXTURE_2D, 0, channels == 4 ? gl.RGBA8 : gl.RGB8, width, height, 0,
                  channels == 4 ? gl.RGBA : gl.RGB, gl.UNSIGNED_BYTE, data);
  },
  WebGlPixelStore__deps: ['$GL'],
  WebGlPixelStore: function(name, value) { GLctx.pixelStorei(name, value); },
});
